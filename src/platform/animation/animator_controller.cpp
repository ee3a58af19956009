/*
 * Builds a controller from its JSON record and answers lookups by name. States are read before
 * transitions, because a state's name is turned into an index at once and an unknown one is
 * rejected. The parameter list is not given in the record as such: it collects the names that the
 * transitions' conditions mention.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

#include "platform/scene/fields.h"

namespace platform {
namespace {

/// A state's record is that of its clip, or names the clip under "clip"; "next" may stand in both.
std::shared_ptr<AnimationClip> ReadClipOfState(const std::string& state, const Json& json, Linker& linker) {
  // "next" is dropped first, as it belongs to the state. {"clip": "run.clip", "next": "Idle"} then
  // leaves one member, so the clip is read from "run.clip"; a record with other members is read as
  // the clip itself.
  Json source = json;
  if (json.IsRecord()) {
    Json::Record members = json.AsRecord();
    std::erase_if(members, [](const auto& member) { return member.first == "next"; });
    source = members.size() == 1 && json.Find("clip") ? *json.Find("clip") : Json(members);
  }

  std::shared_ptr<AnimationClip> clip;
  ReadField(clip, source, linker);
  // A missing file has been reported; its state stays, with nothing to play.
  if (!clip) clip = std::make_shared<AnimationClip>();
  // Gives ClipLength a name to find the clip by.
  if (clip->Name().empty()) clip->SetName(state);
  return clip;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& record, Linker& linker) {
  auto controller = std::make_shared<AnimatorController>();
  std::string name;
  Json states = Json::Record(), transitions = Json::List();
  Fields()("name", name)("states", states)("transitions", transitions).Read(record, linker);

  controller->SetName(std::move(name));
  ReadAt("states", [&] { controller->ReadStates(states, linker); });
  ReadAt("transitions", [&] {
    for (const Json& transition : transitions.AsList()) {
      controller->transitions_.push_back(controller->ReadTransition(transition, linker));
    }
  });
  return controller;
}

void AnimatorController::ReadStates(const Json& record, Linker& linker) {
  const Json::Record& members = record.AsRecord();
  if (members.empty()) record.Reject("at least one state");
  // All names go in before any state's record is read, so that "next" may name a later state and
  // the list does not grow while a reference into it is held.
  for (const auto& member : members) states_.push_back({member.first});

  for (size_t i = 0; i < members.size(); ++i) {
    State& state = states_[i];
    const Json& json = members[i].second;
    ReadAt(state.name, [&] {
      state.clip = ReadClipOfState(state.name, json, linker);
      if (const Json* next = json.IsRecord() ? json.Find("next") : nullptr)
        state.next = StateNamed(next->AsText());
    });
  }
}

AnimatorController::Transition AnimatorController::ReadTransition(const Json& record, Linker& linker) {
  std::optional<std::string> from;
  std::string to;
  Json when = Json::Record();
  Fields()("from", from)("to", to)("when", when).Read(record, linker);
  // Without conditions the transition would hold at every update, since all_of is true for an
  // empty list.
  if (when.AsRecord().empty()) record.Reject("a transition with a condition under \"when\"");

  Transition transition{.to = StateNamed(to)};
  if (from) transition.from = StateNamed(*from);
  for (const auto& [parameter, wanted] : when.AsRecord()) {
    // A new name goes at the end, so indices given out earlier stay valid. If {"grounded": true,
    // "pose": 2} comes first, parameter 0 must equal 1 and parameter 1 must equal 2.
    if (!FindParameter(parameter)) parameters_.push_back(parameter);
    int32_t value = wanted.IsBool() && wanted.AsBool();
    if (!wanted.IsBool()) ReadField(value, wanted, linker);
    transition.conditions.push_back({*FindParameter(parameter), value});
  }
  return transition;
}

size_t AnimatorController::StateNamed(const std::string& name) const {
  const std::optional<size_t> state = FindState(name);
  // Reject has to throw here, as the index is read right after without another test.
  if (!state) Json(name).Reject("the name of a state");
  return *state;
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &State::name);
  if (found == states_.end()) return std::nullopt;
  return found - states_.begin();
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name);
  if (found == parameters_.end()) return std::nullopt;
  return found - parameters_.begin();
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::Clips() const {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const State& state : states_) clips.push_back(state.clip);
  return clips;
}

float AnimatorController::ClipLength(std::string_view clipName) const {
  for (const State& state : states_) {
    if (state.clip->Name() == clipName) return state.clip->Length();
  }
  return 0;
}

void ReadField(std::shared_ptr<AnimatorController>& field, const Json& json, Linker& linker) {
  if (json.IsRecord()) {
    field = AnimatorController::FromJson(json, linker);
  } else {
    // Naming the template argument picks the general reader; a plain call would choose this
    // overload again and never end.
    ReadField<AnimatorController>(field, json, linker);
  }
}

}  // namespace platform
