#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/engine_types.h"

namespace platform {
class AnimationClip;
}

/// Plays the state of its node's animator that a number chooses, so that another animation can step it
/// through its states. The states are named like the clips.
class AnimatorPlay : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override { FollowIndex(); }

  /// The state that the animator was in at the start.
  std::string Ani_Name;
  /// Cut to a whole number. One outside the list plays nothing.
  float Ani_Index = 0;
  /// Those of the controller when none are given.
  std::vector<std::shared_ptr<platform::AnimationClip>> clips;

 protected:
  /// The names that the index chooses among.
  virtual std::vector<std::string> States();
  /// Answers whether it has played a state.
  bool FollowIndex();

  std::vector<std::string> states_;
  int32_t cur_index_ = 0;
};

/// The same with a list of state names. `Ani_Name` follows the choice, and enabling plays it again.
class AnimatorStateNamePlay : public AnimatorPlay {
 public:
  AnimatorStateNamePlay() { cur_index_ = -1; }

  void DeclareFields(Fields& fields) override;
  void OnFrameStep() override;
  void OnDisabled() override { cur_index_ = -1; }

  /// The clips' names when none are given.
  std::vector<std::string> stateNames;

 protected:
  std::vector<std::string> States() override;
};
