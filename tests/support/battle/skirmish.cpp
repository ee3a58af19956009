/*
 * Builds a small but real battle for tests and gives them ways to fill it, act on it and read the
 * outcome. The constructor prepares components, packed content, loaders, the map and the spied
 * control module, and EnterScene then builds the stage and moves the battle into its fight state.
 * The Add methods write rows straight into the battle's static tables, drawing ids from one shared
 * counter, so a row must be added before a unit or skill that needs it. What happened is read back
 * from the pending fight report and from the recorded script calls.
 */
#include "support/battle/skirmish.h"

#include "battle/battle_components.h"
#include "battle/flow/state_manager.h"
#include "battle/rules/impacts/damage_utility.h"
#include "battle/rules/impacts/hp_changes.h"
#include "battle/rules/report/fight_report_builder.h"
#include "config/effects/skill_effect_config_vo.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/my_tools.h"
#include "platform/core/random.h"
#include "platform/engine_components.h"
#include "platform/scene/layers.h"
#include "resources/loaders/resource_manager.h"
#include "support/battle/battle_library.h"
#include "support/config/config_builder.h"

namespace {

// Packed by the constructor as the model that AddMonsterRow names in its rows, so the name "dummy"
// must stay the same in both places.
constexpr char kModel[] = R"({"name": "dummy",
  "components": [
    {"type": "UnitResource", "topPoint": ".", "middlePoint": ".", "bottomPoint": "."},
    {"type": "Animator", "controller": {"states": {
      "idle01": {"length": 1}, "run": {"length": 1}, "vertigo": {"length": 1}, "floator": {"length": 1},
      "death01": {"length": 0.5}, "death02": {"length": 0.5}}}}]})";

// The ground box is centred at y -0.5 and is 1 high, so its top lies at y 0, the height of both
// spawn points. It reaches from -30 to 30 in x and z, which leaves ample room around z -8 and 8.
constexpr char kStage[] = R"({
  "components": [{"type": "BattleManager", "mainCamera": "camera"}],
  "children": [
    {"name": "camera", "position": [0, 30, -30], "rotation": [45, 0, 0],
     "components": [{"type": "Camera"}, {"type": "RtsCamera"}, {"type": "FollowHelper", "FollowTarget": "/follow"}]},
    {"name": "follow", "components": [{"type": "NavAgent"}]},
    {"name": "ground",
     "components": [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [60, 1, 60]}, {"type": "NavGround"}]}]})";

// SceneId must match the scene that InstallMap writes, and CtrlModule the module that the
// constructor spies on. The single empty entry for the defenders goes with the single wave of the
// map.
constexpr char kFightTable[] = R"(
  BattleDataParser = {FightEvents = {}}
  return {CtrlModule = 'Ctrl', SceneId = 1, IdleMinInterval = 0, HookCameraEnable = true,
          AtkFightUnitInfos = {}, DefFightUnitInfos = {{normal = {}, before = {}, middle = {}}}})";

// The nine points of a side are all the same in InstallMap, so which index a unit gets makes no
// difference.
constexpr int32_t kAnyPlace = 1;

void InstallMap() {
  const ConfigBuilder::Points attackers(9, Skirmish::kAttackerPoint), defenders(9, Skirmish::kDefenderPoint);
  ConfigBuilder()
      .Scene(1, "field", ConfigBuilder::Map(attackers, {ConfigBuilder::Wave(attackers, defenders)}))
      .Install();
}

// For 2 seconds, the one hit falls at 1 and both round ends at 2.
std::shared_ptr<const SkillEffectConfigVo> Timeline(int32_t skillId, float seconds) {
  MutiInfo hit;
  hit.delay_time = seconds / 2;
  hit.index = static_cast<int32_t>(BuffPosType::MIDDLE);
  return std::make_shared<SkillEffectConfigVo>(SkillEffectConfigVo{.skillId = skillId,
                                                                   .hurt_delayed_list = {hit},
                                                                   .roundendkey_delay = seconds,
                                                                   .roundendall_delay = seconds});
}

LuaTable UnitTable(lua::State& lua, const UnitSpec& spec, int32_t rowId) {
  AttrValues attrs;
  attrs[AttrType::Attr_Attack] = spec.attack;
  attrs[AttrType::Attr_Hit] = 1000;
  // These come last, so an entry for attack or hit replaces the value set above.
  for (const auto& [type, value] : spec.attrs) attrs[type] = value;
  std::vector<int32_t> skills;
  // The list is flat, with each id followed by its level: skills 101 and 102 become 101, 1, 102,
  // 1.
  for (const int32_t id : spec.skills) skills.insert(skills.end(), {id, 1});

  const LuaTable unit = lua.NewTable();
  unit.Set("guid", MyTools::GUID()).Set("id", rowId).Set("level", 1).Set("mapIndex", kAnyPlace);
  unit.Set("unitType", spec.type).Set("attrs", std::vector(attrs.slots.begin(), attrs.slots.end()));
  // Hit points travel as text. With hp 300 and maxHp 1000 the unit starts wounded; without maxHp
  // it starts full.
  unit.Set("param1", std::to_string(spec.hp)).Set("param2", std::to_string(spec.maxHp.value_or(spec.hp)));
  unit.Set("skills", skills).Set("petId", spec.petSkill ? 1 : 0).Set("petLevel", 4);
  unit.NewTable("petSkill").Set("id", spec.petSkill).Set("level", 1);
  return unit;
}

}  // namespace

// The order matters: component types are registered before any template is built from them, and
// the map and the spy are in place before EnterScene starts a battle whose table names them.
Skirmish::Skirmish(ContentFiles content) {
  platform::RegisterEngineComponents();
  RegisterBattleComponents();
  platform::Layers::Define(8, "NoSee");
  content.emplace("Assets/GameRes/UnitModel/dummy.template", kModel);
  PackContent(content);
  StartLoaders();
  Common::resourceManager->combinPerfab = BuildTemplate("library", kBattleLibrary).Get<CombinPerfab>();
  InstallMap();
  Spy("Ctrl");
  EnterScene();
}

void Skirmish::EnterScene() {
  Build(kStage);
  RunFrames();

  Battle().StartFSM(Run(kFightTable).AsTable());
  RunFrames(2);
  // The state is set directly, so the fight does not depend on how long the earlier states would
  // last.
  StateManager::Instance().ChangeGameStateTo(GameStateType::FIGHT);
}

// The id, the kind and the attribute overwrite those in `row`; its other columns are kept.
int32_t Skirmish::AddImpact(BuffSubType kind, std::string attribute, BuffBaseStaticVO row) {
  row.buffId = ++lastId_;
  row.buffSubType = kind;
  row.attribute = std::move(attribute);
  Battle().mStaticDataModel->buffInfoDic[lastId_] = std::make_shared<BuffBaseStaticVO>(std::move(row));
  return lastId_;
}

int32_t Skirmish::AddSkill(const SkillSpec& spec) {
  auto& table = Battle().mStaticDataModel->skillInfoDic;
  const auto row = std::make_shared<SkillBaseStaticVO>();
  const auto addKind = [&](SkillType kind) { row->skilltype |= ConfigBuilder::Kinds({kind}); };
  row->skillId = ++lastId_;
  row->skillName = "skill";
  row->intervalCd = spec.cooldown;
  row->behaviorType = spec.behavior;
  row->aiLogic = spec.aiLogic;
  row->aiPara = spec.aiPara;
  row->rangeRadius = spec.radius;
  row->resettarget = spec.resettarget;
  row->limitTime = spec.limitTime;
  row->impactDic = spec.impacts;
  row->subskillIds = spec.subskills;
  // Subskills must be added before their combo, since at() throws for an id that has no row yet.
  for (const int32_t id : spec.subskills) row->subskills.push_back(table.at(id));
  for (const SkillType kind : spec.kinds) addKind(kind);
  if (!spec.subskills.empty()) addKind(SkillType::COMBO);
  if (spec.seconds > 0) {
    row->configVo = Timeline(row->skillId, spec.seconds);
  } else {
    // A skill without a timeline keeps configVo as it was made and is marked by this kind instead.
    addKind(SkillType::SHUNFA);
  }
  table[row->skillId] = row;
  return row->skillId;
}

int32_t Skirmish::AddTrigger(SkillTriggerStaticVO trigger, SkillSpec spec) {
  // Added whatever kinds the spec already holds, and before AddSkill turns them into bits. The
  // trigger row then shares the skill's id.
  spec.kinds.push_back(SkillType::PASSIVE_TRIGGER);
  trigger.skillId = AddSkill(spec);
  Battle().mStaticDataModel->skillTriggerDic[trigger.skillId] =
      std::make_shared<SkillTriggerStaticVO>(trigger);
  return trigger.skillId;
}

int32_t Skirmish::AddMonsterRow(HeroBaseStaticVO row) {
  row.id = ++lastId_;
  row.modelName = "dummy";
  row.modelScale = 1;
  row.attackInterval = 1;
  row.attackDistance = 2;
  StaticDataModel& tables = *Battle().mStaticDataModel;
  // Both tables hold the same row object, so a change made through one shows in the other.
  tables.roleInfoDic[lastId_] = tables.monsterInfoDic[lastId_] =
      std::make_shared<HeroBaseStaticVO>(std::move(row));
  return lastId_;
}

FightUnit& Skirmish::AddUnit(GroupType side, const UnitSpec& spec) {
  // The job matters only for a row made here; with a rowId given, the job comes from that row.
  const int32_t rowId = spec.rowId ? spec.rowId : AddMonsterRow({.unitType = spec.type, .unitJob = spec.job});
  const SpawnType spawnType = spec.hidden ? SpawnType::IN_FIGHT : SpawnType::NORMAL_FIXED;
  const auto info = FightUnitInfo::CreateUnitInfo(UnitTable(Lua(), spec, rowId), side, 0, 0, spawnType);
  // No battle time passes while the model loads.
  Battle().PauseGame();
  Battle().AddFootman(info, spec.hidden, spawnType, {});
  // The unit appears only after some frames, so they are run here until it exists.
  EXPECT_TRUE(RunUntil([&] { return bool(info->mainUnit); }));
  Battle().ResumeGame();
  // Set after loading, so it replaces the place that the spawn chose.
  info->mainUnit->GetNode().SetPosition(spec.position);
  return *info->mainUnit;
}

void Skirmish::Apply(FightUnit& from, int32_t impactId, FightUnit& target, int32_t level) {
  // The impact is dereferenced at once, so its id must already have a row.
  DamageUtility::CalculateImpact(false, nullptr, from, *Battle().GetBuffVo(impactId), target, level);
}

void Skirmish::Cast(FightUnit& from, int32_t skillId, int32_t level) {
  from.PlayEffect(from.CreateSkillContext(skillId, level), nullptr, {});
}

void Skirmish::Hurt(FightUnit& target, int64_t damage, Handle<FightUnit> source) {
  // The damage is dealt before the check, so that the triggers and the death see the reduced hit
  // points. The source reaches only the check.
  DamageUtility::OnHpDamage(target, {.damage = damage});
  DamageUtility::DamageTriggleCheck({.source = source}, target);
}

void Skirmish::Age(FightUnit& unit, float seconds) {
  // Calls the unit directly and runs no frame, so battle time does not advance for the others.
  unit.OnUpdate(seconds);
  unit.OnUpdate(0);
}

// Tries seeds from 0 upwards until one fits. With earlierDraws 2, two draws are thrown away and
// the third must equal the spread. A spread that Range(97, 103) cannot give would keep the loop
// running.
void Skirmish::FixSpread(int earlierDraws, int32_t spread) {
  for (uint64_t seed = 0;; ++seed) {
    platform::RandomSource dice(seed);
    for (int draw = 0; draw < earlierDraws; ++draw) dice.Range(0, 100);
    if (dice.Range(97, 103) != spread) continue;
    // A fresh source is installed, because `dice` has already used up the draws that the battle is
    // to make.
    platform::Random() = platform::RandomSource(seed);
    return;
  }
}

const std::vector<FightEvent>& Skirmish::Events() const { return FightReportBuilder::Instance().Pending(); }

std::vector<EventTypeEnum> Skirmish::EventTypes() const {
  std::vector<EventTypeEnum> types;
  for (const FightEvent& event : Events()) types.push_back(event.type);
  return types;
}

std::vector<int32_t> Skirmish::Casts() const {
  std::vector<int32_t> skills;
  for (const FightEvent& event : Events()) {
    // Only events that carry a SkillInfo count as casts; the rest are skipped, and the order of
    // the report is kept.
    if (const auto* cast = std::get_if<SkillInfo>(&event.info)) skills.push_back(cast->skill_id);
  }
  return skills;
}

std::vector<std::string> Skirmish::ScriptCalls(const std::string& function) const {
  const std::string opening = "Ctrl." + function + "(";
  std::vector<std::string> arguments;
  for (const std::string& call : Lua().Globals().Get("SpiedCalls", std::vector<std::string>())) {
    // The bracket in `opening` keeps "End" from matching "EndRoundFight". For
    // "Ctrl.EndRoundFight(1, 2)" the opening takes 19 of 24 characters, and dropping the closing
    // bracket leaves the 4 of "1, 2". A call without arguments adds an empty text, so calls can
    // still be counted.
    if (call.starts_with(opening))
      arguments.push_back(call.substr(opening.size(), call.size() - opening.size() - 1));
  }
  return arguments;
}
