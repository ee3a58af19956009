/*
 * Plays animator states chosen by an index that can change every frame. The start step builds the
 * list of state names and looks for the animator's current state in it; each frame step then
 * compares the index with the last one seen. The derived class supplies its own names and keeps
 * the shown name in step.
 */
#include "ui/widgets/animator_play.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/core/numbers.h"
#include "platform/scene/fields.h"

using platform::Animator;

void AnimatorPlay::DeclareFields(Fields& fields) {
  fields("Ani_Name", Ani_Name)("Ani_Index", Ani_Index)("clips", clips);
}

void AnimatorPlay::OnStarted() {
  const Handle<Animator> animator = GetNode().Get<Animator>();
  // Without an animator the list stays empty, so FollowIndex rejects every index.
  if (!animator) return;
  if (clips.empty()) clips = animator->Clips();
  states_ = States();
  const auto current = std::ranges::find(states_, animator->StateName());
  if (current == states_.end()) return;
  Ani_Name = *current;
  cur_index_ = static_cast<int32_t>(current - states_.begin());
}

std::vector<std::string> AnimatorPlay::States() {
  std::vector<std::string> names;
  // A missing clip leaves an empty name, so later clips keep their index.
  for (const auto& clip : clips) names.push_back(clip ? clip->Name() : "");
  return names;
}

bool AnimatorPlay::FollowIndex() {
  const int32_t index = platform::ToInt32(Ani_Index);
  // The index is recorded before the range test. With three states, going from 1 to 7 plays
  // nothing, and returning to 1 plays that state again.
  if (std::exchange(cur_index_, index) == index || index < 0 || index >= std::ssize(states_)) return false;
  const Handle<Animator> animator = GetNode().Get<Animator>();
  if (animator) animator->Play(states_[index]);
  return static_cast<bool>(animator);
}

void AnimatorStateNamePlay::DeclareFields(Fields& fields) {
  AnimatorPlay::DeclareFields(fields);
  fields("stateNames", stateNames);
}

std::vector<std::string> AnimatorStateNamePlay::States() {
  if (stateNames.empty()) stateNames = AnimatorPlay::States();
  return stateNames;
}

void AnimatorStateNamePlay::OnFrameStep() {
  if (FollowIndex()) Ani_Name = states_[cur_index_];
}
