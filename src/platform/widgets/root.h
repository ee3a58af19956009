#pragma once

#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

/// Which of the design sizes the screen shows exactly. Inside shows all of the design, and more along
/// one axis.
NAMED_ENUM(RootFit, Inside, Width, Height);

/// The top of an interface. It scales its node so that the screen is two world units high, which is
/// what an orthographic camera of size 1 sees; below it, positions and sizes are interface units.
/// A root without a panel on its node gets one.
class Root : public Component {
 public:
  /// The design size, in interface units.
  int32_t manualWidth = 576;
  int32_t manualHeight = 1024;
  RootFit fit = RootFit::Inside;

  /// The screen's size in interface units.
  Vec2 ViewSize() const;
  /// Interface units per screen pixel.
  float PixelSizeAdjustment() const;
  /// That of the root on or above the node; 1 without one.
  static float PixelSizeAdjustmentAt(const Node& node);

  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnFrameStep() override;

 private:
  void FitScreen();
};

}  // namespace platform
