#pragma once

#include <vector>

#include "foundation/engine_types.h"
#include "foundation/super_dictionary.h"
#include "resources/settings/effect_quality_set.h"

/// On the top node of an effect: says how long it lasts, and sheds parts of it on weaker devices.
class EffectDuration : public Component {
 public:
  /// Makes every node of the effect as active as it was when the effect was created.
  void RebackHideObjs();

  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnStarted() override;

  float duration = 0;  ///< Seconds.
  std::vector<Handle<Node>> middle_hide_objs, low_hide_objs;

 private:
  DeviceType device_type = DeviceType::MIDDLE;
  /// Empty on the highest tier.
  SuperDictionary<Handle<Node>, bool> Objs_state_Dics;
};
