#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace platform {

/// Named states that play clips, and the transitions between them. Animators share one.
class AnimatorController final : public Asset {
 public:
  struct State {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  ///< Never null.
    std::optional<size_t> next;           ///< The state that follows when the clip has played.
  };

  struct Condition {
    size_t parameter;
    int value;
  };

  /// Taken as soon as all its conditions hold.
  struct Transition {
    std::optional<size_t> from;  ///< None for every state but `to`.
    size_t to;
    std::vector<Condition> conditions;
  };

  /// Throws JsonError. See docs/content/animation.md for the record.
  static std::shared_ptr<AnimatorController> FromJson(const Json& record, Linker& linker);

  /// At least one; an animator starts in the first.
  const std::vector<State>& States() const { return states_; }
  const std::vector<Transition>& Transitions() const { return transitions_; }
  /// The names that the transitions test.
  const std::vector<std::string>& Parameters() const { return parameters_; }
  std::optional<size_t> FindState(std::string_view name) const;
  std::optional<size_t> FindParameter(std::string_view name) const;

  /// The clip of each state, in their order.
  std::vector<std::shared_ptr<AnimationClip>> Clips() const;
  /// The length of the first clip of that name; 0 when there is none.
  float ClipLength(std::string_view clipName) const;

 private:
  void ReadStates(const Json& record, Linker& linker);
  Transition ReadTransition(const Json& record, Linker& linker);
  size_t StateNamed(const std::string& name) const;

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<std::string> parameters_;
};

/// A content path, or the controller's record in place.
void ReadField(std::shared_ptr<AnimatorController>& field, const Json& json, Linker& linker);

}  // namespace platform
