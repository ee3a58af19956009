/*
 * Gives the presentation tests a skirmish with a few packed effects, skills that carry timed
 * effect texts, and ways to look at the result. A skill is added to the battle first and its row
 * is then given a parsed text, so the text a test passes decides when effects and hits come. Nodes
 * are searched by name in the active scene, with inactive ones left out.
 */
#include "battle/presentation/effect_stage.h"

#include <cmath>

#include "battle/presentation/effects/asyn_fight_res_shell.h"
#include "battle/presentation/models/unit_resource.h"
#include "config/effects/skill_effect_config_vo.h"
#include "platform/scene/scene.h"
#include "support/config/config_builder.h"

namespace {

const ContentFiles kEffects{
    {"Assets/GameRes/WWEffect/Skill/glow.template",
     R"({"children": [{"name": "glow", "components": [{"type": "ParticleSystem"}]}]})"},
    {"Assets/GameRes/WWEffect/Skill/spear.template",
     R"({"children": [{"name": "spear", "components": [
           {"type": "SphereCollider", "radius": 0.2, "trigger": true}, {"type": "FlyingObjectTrigger"}]}]})"},
    {"Assets/GameRes/WWEffect/Skill/lob.template",
     R"({"components": [{"type": "PaoWuXian", "Random": false, "Angle": -60}], "children": [{"name": "lob"}]})"},
    {"Assets/GameRes/WWEffect/Hurt/spark.template", R"({"children": [{"name": "spark"}]})"},
    {"Assets/GameRes/WWEffect/Buff/stone.material", R"({"color": "#808080"})"}};

}  // namespace

EffectStage::EffectStage() : Skirmish(kEffects) {}

SkillBaseStaticVO& EffectStage::AddTimedSkill(const std::string& effectText, SkillSpec spec) {
  // A combo hits through its sub-skills, so it gets no damage of its own.
  if (spec.impacts.empty() && spec.subskills.empty())
    spec.impacts = {AddImpact(BuffSubType::DAMAGE, "1000,0,0,0")};
  spec.seconds = 1;
  // The row is changed in place, so that the battle, which looks skills up by id, meets the new
  // text.
  auto& row = const_cast<SkillBaseStaticVO&>(*Battle().GetSkillVo(AddSkill(spec)));
  row.effectPath = "skill@satk011";
  ConfigBuilder texts;
  row.configVo = SkillEffectConfigVo::ParseSkillEffectConfig(
      row, false, texts.Effect(row.effectPath, effectText).Source());
  return row;
}

SkillBaseStaticVO& EffectStage::AddCombo(int hits, const std::string& effectText, SkillSpec spec) {
  // The sub-skill is made before the list is filled, so it still gets the default damage. With 3
  // hits its id stands in the list three times.
  spec.subskills.assign(hits, AddTimedSkill("", spec).skillId);
  return AddTimedSkill(effectText, spec);
}

FightUnit& EffectStage::AddCaster(const UnitSpec& spec) {
  FightUnit& unit = AddAttacker(spec);
  UnitResource& model = *unit.unitResource;
  model.castPointList = model.rangedPointList = {Node::Create("hand", model.GetNode())};
  Node::Create("sword", model.GetNode());
  return unit;
}

int EffectStage::Hits(const FightUnit& unit) {
  // A hit counts as 100 lost points. Rounding takes a loss of 198 as two hits, where cutting off
  // would give one; healing lowers the count.
  return static_cast<int>(std::lround((unit.unitInfo->AttrTotalMaxHp() - unit.unitInfo->AttrHp()) / 100.));
}

void EffectStage::Tick(FightUnit& unit, int steps) {
  // Eight steps make one second, for this unit alone.
  for (int step = 0; step < steps; ++step) unit.OnUpdate(0.125f);
}

std::vector<Handle<Node>> Shown(const std::string& name) {
  std::vector<Handle<Node>> found;
  for (const Handle<Node>& top : platform::Scenes::Active().Roots()) {
    for (const Handle<Node>& node : top->Tree()) {
      if (node->Name() == name && node->IsActiveInHierarchy()) found.push_back(node);
    }
  }
  return found;
}

int ShellCount() { return static_cast<int>(platform::Scenes::FindComponents<AsynFightResShell>().size()); }
