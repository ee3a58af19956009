/*
 * Hides parts of an effect on MIDDLE and LOW devices and can bring them back. OnCreated records
 * each node's state, OnStarted switches off the recorded nodes on the device's list, and
 * RebackHideObjs applies the recorded states again. On HIGH nothing is recorded, so nothing
 * changes.
 */
#include "battle/presentation/scenery/effect_duration.h"

#include "foundation/my_tools.h"
#include "platform/scene/fields.h"

void EffectDuration::RebackHideObjs() {
  Objs_state_Dics.NoGCForEach(
      [](Handle<Node> node, bool wasActive, int) { MyTools::SetActive(node, wasActive); });
}

void EffectDuration::DeclareFields(Fields& fields) {
  fields("duration", duration)("middle_hide_objs", middle_hide_objs)("low_hide_objs", low_hide_objs);
}

void EffectDuration::OnCreated() {
  device_type = EffectQualitySet::userDeviceType();
  if (device_type == DeviceType::HIGH) return;
  for (const Handle<Node>& node : GetNode().Tree(platform::Inactive::Include)) {
    Objs_state_Dics.Add(node, node->IsActiveInHierarchy());
  }
}

void EffectDuration::OnStarted() {
  if (device_type != DeviceType::MIDDLE && device_type != DeviceType::LOW) return;
  const auto& hidden = device_type == DeviceType::MIDDLE ? middle_hide_objs : low_hide_objs;
  // Only nodes of the effect's own tree are in the record, so a listed node from elsewhere is left
  // alone.
  Objs_state_Dics.NoGCForEach([&hidden](Handle<Node> node, bool, int) {
    if (std::ranges::find(hidden, node) != hidden.end()) MyTools::SetActive(node, false);
  });
}
