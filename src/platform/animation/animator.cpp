/*
 * Runs a controller's states on a node's tree. Each update first follows a transition whose
 * conditions hold, then has the clip player advance the current state's clip, and last moves on to
 * the state's successor once the clip has run out. State and parameters are held as indices into
 * the controller's lists, so they are reset whenever the controller changes. Entering a state only
 * sets the index and rewinds the player.
 */
#include "platform/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/animation/clip_player.h"
#include "platform/core/clock.h"
#include "platform/core/frame_phase.h"
#include "platform/core/per_run.h"
#include "platform/scene/fields.h"
#include "platform/scene/live_list.h"

namespace platform {
namespace {

struct LiveAnimators : LiveList<Animator> {
  LiveAnimators() {
    EveryFrame(FramePhase::Animation,
               [this] { StepEach([](Animator& animator) { animator.Update(Clock::Delta()); }); });
  }
};

}  // namespace

Animator::Animator() : player_(std::make_unique<ClipPlayer>()) {}
Animator::~Animator() = default;

void Animator::DeclareFields(Fields& fields) { fields("controller", controller_)("speed", speed_); }

void Animator::OnEnabled() {
  PerRun<LiveAnimators>().Add(*this);
  PrepareClips();
}

void Animator::OnDisabled() {
  PerRun<LiveAnimators>().Remove(*this);
  if (!GetNode().IsActiveInHierarchy()) Reset();
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  // Cleared before PrepareClips, which would otherwise skip the new controller's clips.
  prepared_ = false;
  Reset();
  if (IsLive()) PrepareClips();
}

std::vector<std::shared_ptr<AnimationClip>> Animator::Clips() const {
  if (!controller_) return {};
  return controller_->Clips();
}

float Animator::ClipLength(std::string_view clipName) const {
  return controller_ ? controller_->ClipLength(clipName) : 0;
}

void Animator::Play(std::string_view state) {
  const bool isCurrent = controller_ && Current().name == state;
  // A finished clip that does not loop starts again even when its state is current; a looping one
  // runs on.
  if (!isCurrent || (HasPlayedThrough() && !Current().clip->IsLooping())) PlayFromStart(state);
}

void Animator::PlayFromStart(std::string_view state) {
  if (!HasState(state)) {
    return Log::WarningOnce(fmt::format("the animator of \"{}\" has no state \"{}\"", Name(), state));
  }
  Enter(*controller_->FindState(state));
}

void Animator::Update(float seconds) {
  if (!controller_) return;
  PrepareClips();
  TakeTransition();
  const bool undisturbed = player_->Advance(GetNode(), Current().clip, seconds * speed_);
  // Advance gives false when a pose or an event has rewound the player, for example through Play;
  // following next would then override that choice.
  if (undisturbed && Current().next && HasPlayedThrough()) Enter(*Current().next);
}

bool Animator::HasState(std::string_view state) const { return controller_ && controller_->FindState(state); }

std::string Animator::StateName() const { return controller_ ? Current().name : ""; }

float Animator::StateLength() const { return controller_ ? Current().clip->Length() : 0; }

float Animator::NormalizedTime() const {
  // A state with nothing to play counts in seconds.
  return static_cast<float>(player_->Time() / (StateLength() > 0 ? StateLength() : 1));
}

int Animator::GetInteger(std::string_view name) const {
  const auto parameter = controller_ ? controller_->FindParameter(name) : std::nullopt;
  return parameter ? ValueOf(*parameter) : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
  const auto parameter = controller_ ? controller_->FindParameter(name) : std::nullopt;
  if (!parameter) return;
  // Reset leaves the list empty, and ValueOf reads a missing entry as 0, so it need not grow
  // before the first set.
  parameters_.resize(controller_->Parameters().size());
  parameters_[*parameter] = value;
}

// An empty clip has length 0 and is through at once, so its state gives way to next in its first
// undisturbed update.
bool Animator::HasPlayedThrough() const { return player_->Time() >= StateLength(); }

void Animator::PrepareClips() {
  if (!controller_ || std::exchange(prepared_, true)) return;
  for (const auto& state : controller_->States()) player_->Prepare(GetNode(), state.clip);
}

void Animator::Reset() {
  parameters_.clear();
  Enter(0);
}

void Animator::Enter(size_t state) {
  state_ = state;
  player_->Rewind();
}

void Animator::TakeTransition() {
  const auto holds = [this](const auto& condition) {
    return ValueOf(condition.parameter) == condition.value;
  };
  for (const AnimatorController::Transition& transition : controller_->Transitions()) {
    // Without a from, the target state itself is left out, or it would be entered anew at each
    // update while the conditions hold. The first match in the list wins, and one update takes at
    // most one transition.
    const bool leavesHere = transition.from ? *transition.from == state_ : transition.to != state_;
    if (leavesHere && std::ranges::all_of(transition.conditions, holds)) return Enter(transition.to);
  }
}

}  // namespace platform
