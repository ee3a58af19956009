#pragma once

#include <string>
#include <vector>

#include "config/records/skill_base_static_vo.h"
#include "support/battle/skirmish.h"

/// A skirmish with effects to load, and skills whose timelines come from effect texts. The effects are
/// "Skill/glow" (particles), "Skill/spear" (a trigger), "Skill/lob" (a curve), "Hurt/spark" and the material
/// "Buff/stone"; each effect's top node has a child of its own name.
class EffectStage : public Skirmish {
 public:
  EffectStage();

  /// A skill that deals about 100 at every hit, unless its SkillSpec has impacts or sub-skills of its own.
  SkillBaseStaticVO& AddTimedSkill(const std::string& effectText, SkillSpec spec = {});
  /// A combo of that many such hits.
  SkillBaseStaticVO& AddCombo(int hits, const std::string& effectText, SkillSpec spec = {});
  /// An attacker whose model has the cast and launch point "hand" and the part "sword".
  FightUnit& AddCaster(const UnitSpec& spec = {});

  /// How many of those hits the unit has taken.
  static int Hits(const FightUnit& unit);
  /// Pushes time into the unit alone, in steps of 1/8 s.
  static void Tick(FightUnit& unit, int steps = 1);
};

/// The nodes of that name that are active in the scene.
std::vector<Handle<Node>> Shown(const std::string& name);
/// The effect shells in the scene.
int ShellCount();
