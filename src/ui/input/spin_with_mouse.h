#pragma once

#include <string>

#include "foundation/engine_types.h"
#include "platform/widgets/events/pointer.h"

namespace platform {
class Animator;
}

/// Turns a model shown in a page by sideways drags, and plays an animation on it when it is clicked.
class SpinWithMouse : public Component, public platform::PointerHandler {
 public:
  /// The model. Without one the component's own node turns, and nothing is played.
  Handle<Node> target;
  /// At 1, a pixel turns half a degree.
  float speed = 1;
  /// Whether a click plays `click_state`.
  bool isClick = false;
  std::string defalt_state = "idle02";
  std::string click_state = "idle03";

  /// Plays the default state from its start; so does every enabling.
  void DefaultAnim();
  /// Ends the wait for the click animation, so that the next click counts.
  void SetDefaultValue();
  /// The same, followed by a click.
  void PlayShowAnim();

  void OnDrag(Vec2 delta) override;
  /// Ignored while the click animation of the same model plays.
  void OnClick() override;
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override { DefaultAnim(); }
  void OnStarted() override { SetDefaultValue(); }
  void OnFrameStep() override;

 private:
  Handle<platform::Animator> FindAnimator() const;
  float ClickClipTime() const;

  Handle<platform::Animator> animator_;
  bool isPlay_ = false;
  float timeLeft_ = 0;
};
