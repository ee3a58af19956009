#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/scene/component.h"

namespace platform {

class ClipPlayer;

/// Plays the states of a controller on its node's tree, in scaled time. While it is disabled it holds
/// its state and pose; when its node is deactivated it goes back to the first state. What one state
/// animates and the next does not returns to the value it had before the animator first ran.
class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;

  /// May be null; the animator then does nothing, and has no state and no clips.
  const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
  void SetController(std::shared_ptr<AnimatorController> controller);
  std::vector<std::shared_ptr<AnimationClip>> Clips() const;
  /// Seconds; 0 when there is no clip of that name.
  float ClipLength(std::string_view clipName) const;

  /// A factor on time. At 0 or below the animator stands still.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  /// Enters the state at its start, unless it is playing already. The pose follows with the next update.
  /// An unknown state is reported once and changes nothing.
  void Play(std::string_view state);
  /// Enters the state in any case.
  void PlayFromStart(std::string_view state);
  /// Advances by that time, before speed, and applies the pose; also while disabled. Frames do this by
  /// themselves, so call it with 0 to show a new state at once.
  void Update(float seconds);

  bool HasState(std::string_view state) const;
  /// Of the current state.
  std::string StateName() const;
  /// The length of its clip in seconds, whatever the speed.
  float StateLength() const;
  /// How many times its clip has played; it keeps growing after the end.
  float NormalizedTime() const;

  /// Parameters start as 0, which is false. Setting one that no transition tests does nothing.
  int GetInteger(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  const AnimatorController::State& Current() const { return controller_->States()[state_]; }
  int ValueOf(size_t parameter) const { return parameter < parameters_.size() ? parameters_[parameter] : 0; }
  bool HasPlayedThrough() const;
  /// Binds the clips of every state, once a controller is live: then the first frame allocates nothing.
  void PrepareClips();
  void Reset();
  void Enter(size_t state);
  void TakeTransition();

  std::shared_ptr<AnimatorController> controller_;
  float speed_ = 1;

  bool prepared_ = false;
  size_t state_ = 0;
  std::vector<int> parameters_;
  std::unique_ptr<ClipPlayer> player_;
};

}  // namespace platform
