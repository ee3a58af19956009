#pragma once

#include <memory>

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

namespace platform {

class ClipPlayer;

/// Plays one clip, in scaled time, from its start each time the component is enabled.
class SimpleAnimation final : public Component {
 public:
  SimpleAnimation();
  ~SimpleAnimation() override;

  /// Live, with a clip that loops or has not ended.
  bool IsPlaying() const;

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

  /// For the animation phase.
  void Update(float seconds);

 private:
  std::shared_ptr<AnimationClip> clip_;
  std::unique_ptr<ClipPlayer> player_;
};

}  // namespace platform
