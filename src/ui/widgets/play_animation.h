#pragma once

#include <string>
#include <vector>

#include "foundation/engine_types.h"

/// Flips its node's sprite through the pictures of its atlas whose names share a prefix, in name order.
class PlayAnimation : public Component {
 public:
  /// Adds the pictures with that prefix to the frames that there are.
  void InitPrefixName(const std::string& prefix);
  /// Makes the pictures with `mPrefix` the only frames.
  void ReSet();
  /// The number of frames.
  int32_t max() const { return static_cast<int32_t>(spriteNameList.size()); }

  void DeclareFields(Fields& fields) override;
  void OnCreated() override { InitPrefixName(mPrefix); }
  void OnEnabled() override;
  void OnDisabled() override { CancelAllCalls(); }

  /// Seconds a frame; read when the component is enabled.
  float dt = 0.2f;
  bool mIsPlay = true;
  std::string mPrefix;
  /// Each frame is shown at its own size.
  bool mSnap = true;
  std::vector<std::string> spriteNameList;

 private:
  void ShowNextFrame();

  /// The next frame.
  int32_t zs_ = 0;
};
