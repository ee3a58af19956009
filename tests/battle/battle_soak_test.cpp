// Random battles, shaken at random frames, that must keep their books.
//
// Each round plays one battle of its own seed: random rows of every impact kind and every trigger kind,
// a random line-up that uses them, and pauses, speed changes, time-overs and scene exits at random
// frames. After every frame the invariants of Invariants() must hold; a battle that neither ends nor is
// left must end once one side is struck down, within kEndBound. A failure names the seed that shows it.
//
// VELQUORIN_SOAK_ROUNDS sets the number of rounds (kRounds by default) and VELQUORIN_SOAK_SEED the first
// seed (0), so that a long run by hand, or the replay of a failed round, needs no change here.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/battle_group.h"
#include "battle/flow/state_manager.h"
#include "battle/rules/buffs/duration_buff.h"
#include "battle/rules/unit/unit_list.h"
#include "foundation/common.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/random.h"
#include "support/battle/skirmish.h"

namespace {

using enum BuffSubType;
using Trigger = SkillTriggleType;

constexpr int kRounds = 30;
constexpr int kFramesPerSecond = 60;
/// The longest a round shakes its battle before it strikes a side down.
constexpr int kShakeBound = 20 * kFramesPerSecond;
/// The longest a battle may take to end once a side is struck down every frame.
constexpr int kEndBound = 30 * kFramesPerSecond;
constexpr int kImpactKinds = static_cast<int>(REDUCE_PETSKILL_CD) + 1;
constexpr int kTriggerKinds = static_cast<int>(Trigger::BUFF_COUNT_COST) + 1;

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

/// The round's own choices, apart from the battle's random source.
class Dice {
 public:
  explicit Dice(uint64_t seed) : source_(seed) {}

  /// Both bounds included.
  int32_t Range(int32_t low, int32_t high) { return source_.Range(low, high + 1); }
  bool Chance(int32_t perMille) { return Range(1, 1000) <= perMille; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items.at(Range(0, static_cast<int32_t>(items.size()) - 1));
  }

 private:
  platform::RandomSource source_;
};

/// What the rows of one battle give the line-up to choose from.
struct Arsenal {
  std::vector<int32_t> impacts;  ///< One of each kind, at the index of its kind.
  std::vector<int32_t> normals, actives, passives;
  std::vector<int32_t> monsters;  ///< For summons and merges, and for units that share a row.
};

class BattleSoak : public Skirmish {
 public:
  BattleSoak() : Skirmish({{"Assets/GameRes/WWEffect/Buff/glow.template", "{}"}}) {}

  /// Plays the round of that seed.
  void Play(uint64_t seed);

 private:
  enum class Ending { TIME_OVER, SCENE_EXIT, PLAYED_OUT };

  Arsenal Arm();
  std::string AttributeOf(BuffSubType kind, const Arsenal& arsenal, int32_t firstImpact);
  std::string AttrChanges(int count);
  BuffBaseStaticVO RowFor(BuffSubType kind);
  SkillSpec SkillFor(std::vector<int32_t> impacts);
  SkillTriggerStaticVO TriggerFor(SkillTriggleType kind, const Arsenal& arsenal);
  void LineUp(const Arsenal& arsenal);
  UnitSpec UnitFor(GroupType side, const Arsenal& arsenal);

  /// One frame with whatever the dice send; false once a broken invariant ends the round.
  bool Frame(bool shaking);
  void Shake();
  void Send(const std::string& note, std::any body = {}) { Common::facade->SendNotification(note, body); }
  void StrikeDown(GroupType side);
  std::vector<std::string> Invariants();
  std::string Describe() const;

  Dice dice_{0};
  bool inScene_ = true;
  bool ended_ = false;
  int ends_ = 0, results_ = 0;
  /// The HP of each dead unit after the last frame, with the model that its last death left it.
  std::map<std::string, std::pair<int64_t, platform::ObjectId>> dead_;
};

Arsenal BattleSoak::Arm() {
  Arsenal arsenal;
  // A blow that every normal attack carries, so that every line-up can fight its way to an end.
  const int32_t blow = AddImpact(DAMAGE, "1000,0,50,0");
  const int32_t jab = AddSkill({.kinds = {SkillType::NORMALATTACK}, .impacts = {blow}});
  for (int i = 0; i < 3; ++i) {
    arsenal.monsters.push_back(AddMonsterRow({.unitType = FightUnitType::UNIT_MONSTER,
                                              .unitJob = FightUnitJob{dice_.Range(0, 5)},
                                              .normalSkills = {jab},
                                              .baseHP = dice_.Range(500, 5000),
                                              .baseAttack = dice_.Range(20, 200),
                                              .baseHit = 1000}));
  }
  arsenal.normals.push_back(jab);

  // The rows of the chains point at each other, themselves included, by the ids they are about to get.
  const int32_t firstImpact = NextId();
  for (int kind = 0; kind < kImpactKinds; ++kind) {
    const auto subType = BuffSubType{kind};
    arsenal.impacts.push_back(
        AddImpact(subType, AttributeOf(subType, arsenal, firstImpact), RowFor(subType)));
  }

  // Every impact kind is carried by one skill or another.
  std::vector<std::vector<int32_t>> loads(6);
  for (const int32_t impact : arsenal.impacts) loads[dice_.Range(0, 5)].push_back(impact);
  for (int i = 0; i < 2; ++i) {
    SkillSpec spec = SkillFor(loads[i]);
    spec.kinds = {SkillType::NORMALATTACK};
    spec.impacts.push_back(blow);
    arsenal.normals.push_back(AddSkill(spec));
  }
  for (int i = 2; i < 6; ++i) {
    SkillSpec spec = SkillFor(loads[i]);
    spec.kinds = {SkillType::ACTIVE};
    spec.cooldown = static_cast<float>(dice_.Range(0, 40)) / 10;
    spec.limitTime = dice_.Chance(200) ? dice_.Range(1, 3) : 0;
    arsenal.actives.push_back(AddSkill(spec));
  }
  SkillSpec combo = SkillFor({});
  combo.kinds = {SkillType::ACTIVE};
  combo.cooldown = 2;
  combo.subskills = {arsenal.actives[0], arsenal.actives[1], arsenal.actives[2]};
  arsenal.actives.push_back(AddSkill(combo));

  for (int kind = 0; kind < kTriggerKinds; ++kind) {
    const auto type = SkillTriggleType{kind};
    SkillSpec spec = SkillFor({dice_.Pick(arsenal.impacts), dice_.Pick(arsenal.impacts)});
    spec.cooldown = static_cast<float>(dice_.Range(0, 30)) / 10;
    arsenal.passives.push_back(AddTrigger(TriggerFor(type, arsenal), spec));
  }
  for (int i = 0; i < 3; ++i) {
    const int32_t bonus = AddImpact(CHANGEATTR, AttrChanges(dice_.Range(1, 3)));
    const bool onSelf = dice_.Chance(300);
    const SkillSpec halo{.kinds = {SkillType::HALO},
                         .impacts = {bonus, arsenal.impacts[static_cast<int>(CHANGEATTR)]},
                         .cooldown = static_cast<float>(dice_.Range(0, 50)) / 10,
                         .behavior = BehaviorType{dice_.Range(0, 1)},
                         .aiLogic = onSelf ? AiLogic::SELF : AiLogic::ALL,
                         .aiPara = AiPara::NONE};
    const SkillTriggleType type = dice_.Pick(
        std::vector{Trigger::CD_ONLY, Trigger::START_ONLY, Trigger::HP_CHANGE, Trigger::BE_DAMAGE});
    arsenal.passives.push_back(AddTrigger(TriggerFor(type, arsenal), halo));
  }
  return arsenal;
}

/// A text in the shape that the kind reads, with numbers that keep a battle playable.
std::string BattleSoak::AttributeOf(BuffSubType kind, const Arsenal& arsenal, int32_t firstImpact) {
  const auto impact = [&] { return firstImpact + dice_.Range(0, kImpactKinds - 1); };
  const auto monster = [&] { return dice_.Pick(arsenal.monsters); };
  switch (kind) {
    case DAMAGE:
    case DOT:
      return fmt::format("{},{},{},{}{}", dice_.Range(300, 2000), dice_.Range(0, 100), dice_.Range(0, 200),
                         dice_.Range(0, 20), dice_.Chance(300) ? ",1" : "");
    case HEALTH:
    case HOT:
      return fmt::format("{},{},{},{}", dice_.Range(0, 500), dice_.Range(0, 50), dice_.Range(0, 100), 0);
    case SHIELD:
      return fmt::format("{},{},{},{}", dice_.Range(0, 300), 0, dice_.Range(0, 300), dice_.Range(0, 20));
    case CHANGEATTR: return AttrChanges(dice_.Range(1, 3));
    case DISPEL: return fmt::format("{},0,{}", dice_.Range(0, 1), dice_.Range(0, 2));
    case MARKED: return fmt::format("{},{}", dice_.Range(0, kImpactKinds - 1), impact());
    case HT: return fmt::format("{},{}", monster(), monster());
    case UNIT_TYPE_IMPACTS: return fmt::format("{},{}", dice_.Range(1, 7), impact());
    case PERCENT_HEALTH: return fmt::format("{},{}", dice_.Range(0, 300), dice_.Range(0, 20));
    case MAINSKILL_RATE: return fmt::format("{},{}", dice_.Range(-200, 500), dice_.Range(0, 10));
    case CD_DELAY:
    case REDUCE_PETSKILL_CD: return std::to_string(dice_.Range(0, 3000));
    case CHANGE_NORMAL_SKILL: return std::to_string(dice_.Chance(100) ? 9999 : dice_.Pick(arsenal.normals));
    case STEAL_BUFF: return std::to_string(dice_.Range(0, 3));
    case IMMUNE: return std::to_string((1 << dice_.Range(0, 21)) | (1 << dice_.Range(0, 21)));
    case RESURGE: return std::to_string(dice_.Range(0, 1000));
    case SUMMON:
      return dice_.Chance(500) ? std::to_string(monster())
                               : fmt::format("{},{},{}", monster(), impact(), impact());
    case MARKED_SLOW: return fmt::format("{},{}", impact(), impact());
    case ATK_MARKED: return fmt::format("{},{},{}", dice_.Range(0, kImpactKinds - 1), impact(), impact());
    case X_DAMAGE:
      return dice_.Chance(500) ? std::to_string(dice_.Range(1, 20))
                               : fmt::format("{},{}", dice_.Range(1, 20), dice_.Range(0, 3000));
    case COLOR:
      return fmt::format("{},{},{},{}", dice_.Range(0, 255), dice_.Range(0, 255), dice_.Range(0, 255), 127.5);
    case RANGE_OT:
      return dice_.Chance(500) ? fmt::format("{},{}", impact(), impact())
                               : fmt::format("{},{};{}", impact(), impact(), impact());
    case DISPEL_SHIELD: return std::to_string(dice_.Chance(500) ? 0 : firstImpact + static_cast<int>(SHIELD));
    case IMPACT_GROUP: return fmt::format("{},{},{}", impact(), impact(), dice_.Chance(300) ? "x" : "0");
    default: return "";
  }
}

/// Entries of an attribute change. Lowering the maximum HP by an addition or by its share leaves HP above
/// it, by design; and HP and the shield slot are no attributes to change. So these rows keep to the others,
/// and only raise the maximum.
std::string BattleSoak::AttrChanges(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    int32_t type = dice_.Range(1, 29);
    if (type == static_cast<int32_t>(AttrType::Attr_HP_Percentage)) type = 2;
    const bool isMaxHp = type == static_cast<int32_t>(AttrType::Attr_MaxHP);
    const int32_t value = isMaxHp ? dice_.Range(0, 3000) : dice_.Range(-300, 600);
    text += fmt::format("{}{},{},{}", i ? ";" : "", type, value, dice_.Range(0, isMaxHp ? 50 : 0));
  }
  return text;
}

BuffBaseStaticVO BattleSoak::RowFor(BuffSubType kind) {
  const BuffPosType position =
      dice_.Pick(std::vector{BuffPosType::NONE, BuffPosType::TOP, BuffPosType::MIDDLE, BuffPosType::BOTTOM,
                             BuffPosType::MATERIALS, BuffPosType::LAND});
  // Every lasting impact ends, so that no line-up is held for good by a stun or a death protection.
  return {.cost = dice_.Range(500, 4000),
          .buffPos = kind == RANGE_OT || dice_.Chance(100) ? position : BuffPosType{dice_.Range(0, 3)},
          .maxCount = dice_.Range(0, kind == RANGE_OT ? 5 : 3),
          .buffFx = dice_.Chance(300) ? "Buff/glow" : "",
          .chance = dice_.Chance(700) ? 0 : dice_.Range(300, 1000),
          .behaviorType = BehaviorType{dice_.Range(0, 1)},
          .interval = dice_.Chance(500) ? 0 : dice_.Range(250, 1000),
          .canClear = dice_.Chance(500),
          .canSteal = dice_.Chance(500),
          .element = ElementType{dice_.Range(0, 1)},
          .immuneType = dice_.Chance(800) ? ImmuneType::NONE : ImmuneType{dice_.Range(1, 21)},
          .isDepend = dice_.Chance(300),
          .growType = dice_.Chance(50) ? BuffGorwType::PET_LEVEL : BuffGorwType::SKILL_LEVEL};
}

SkillSpec BattleSoak::SkillFor(std::vector<int32_t> impacts) {
  return {.impacts = std::move(impacts),
          .seconds = dice_.Chance(400) ? 0 : static_cast<float>(dice_.Range(3, 20)) / 10,
          .behavior = BehaviorType{dice_.Range(0, 1)},
          .aiLogic = AiLogic{dice_.Range(0, 7)},
          .aiPara = AiPara{dice_.Range(0, 13)},
          .radius = dice_.Chance(500) ? 0 : static_cast<float>(dice_.Range(1, 6)),
          .resettarget = dice_.Chance(700)};
}

SkillTriggerStaticVO BattleSoak::TriggerFor(SkillTriggleType kind, const Arsenal& arsenal) {
  SkillTriggerStaticVO row{.triggerType = kind,
                           .triggerRate = dice_.Chance(600) ? 0 : dice_.Range(200, 1000),
                           .triggerValue = dice_.Range(0, 3)};
  switch (kind) {
    case Trigger::DAMAGE:
    case Trigger::BE_DAMAGE: row.triggerCondition = dice_.Range(0, 4); break;
    case Trigger::BUFF_DISAPEAR:
      row.triggerCondition = dice_.Range(1, 5);
      row.triggerValue = dice_.Pick(arsenal.impacts);
      break;
    case Trigger::HP_CHANGE:
      row.triggerCondition = dice_.Range(0, 1);
      row.triggerValue = dice_.Range(10, 90);
      break;
    case Trigger::DEATH_HARM:
    case Trigger::DEATH_HELP:
    case Trigger::DISPEL_BUFF: row.triggerCondition = dice_.Range(0, 1); break;
    case Trigger::CAST_SKILL: row.triggerCondition = dice_.Range(0, 2); break;
    case Trigger::BUFF_COUNT:
    case Trigger::BUFF_COUNT_COST:
      row.triggerCondition = dice_.Pick(arsenal.impacts);
      row.triggerValue = dice_.Range(1, 3);
      break;
    default: break;
  }
  return row;
}

UnitSpec BattleSoak::UnitFor(GroupType side, const Arsenal& arsenal) {
  using enum AttrType;
  using enum FightUnitType;
  std::vector<int32_t> skills{dice_.Pick(arsenal.normals)};
  if (dice_.Chance(500)) skills.push_back(dice_.Pick(arsenal.normals));
  for (int i = dice_.Range(0, 3); i > 0; --i) skills.push_back(dice_.Pick(arsenal.actives));
  for (int i = dice_.Range(1, 5); i > 0; --i) skills.push_back(dice_.Pick(arsenal.passives));
  const float towards = side == GroupType::ATTACKER ? -1.f : 1.f;
  const int64_t hp = dice_.Range(500, 5000);
  return {.hp = dice_.Chance(100) ? dice_.Range(1, static_cast<int32_t>(hp)) : hp,
          .maxHp = hp,
          .attack = dice_.Range(50, 300),
          .attrs = {{Attr_Hit, dice_.Range(500, 1500)},
                    {Attr_Miss, dice_.Range(0, 300)},
                    {Attr_Crit, dice_.Range(0, 500)},
                    {Attr_Speed, dice_.Range(-300, 600)},
                    {Attr_PhysicalDefense, dice_.Range(0, 50)},
                    {Attr_MagicDefense, dice_.Range(0, 50)},
                    {Attr_Reflect_P, dice_.Chance(200) ? dice_.Range(0, 300) : 0},
                    {Attr_Suck, dice_.Chance(200) ? dice_.Range(0, 300) : 0}},
          .skills = skills,
          .position = {static_cast<float>(dice_.Range(-4, 4)), 0,
                       towards * static_cast<float>(dice_.Range(1, 4))},
          .type = dice_.Pick(std::vector{UNIT_HERO, UNIT_HERO, UNIT_MONSTER, UNIT_MONSTER, UNIT_BOSS,
                                         UNIT_CALL, UNIT_OFFICER, UNIT_TOWER, UNIT_WORLD_BOSS}),
          .job = FightUnitJob{dice_.Range(0, 5)},
          .rowId = dice_.Chance(300) ? dice_.Pick(arsenal.monsters) : 0};
}

void BattleSoak::LineUp(const Arsenal& arsenal) {
  std::vector<FightUnit*> units;
  for (int i = dice_.Range(1, 5); i > 0; --i)
    units.push_back(&AddAttacker(UnitFor(GroupType::ATTACKER, arsenal)));
  for (int i = dice_.Range(1, 6); i > 0; --i)
    units.push_back(&AddDefender(UnitFor(GroupType::DEFENCER, arsenal)));
  for (FightUnit* unit : units) unit->ChangeFightState();
}

void BattleSoak::Shake() {
  if (dice_.Chance(8)) Send(dice_.Chance(500) ? "battle_pause" : "battle_resume");
  if (dice_.Chance(8)) {
    Send("battle_change_game_speed",
         std::string(dice_.Pick(std::vector<const char*>{"0.5", "1", "2", "3", "fast"})));
  }
  // Deaths at any moment, also inside a cast or a merge.
  const UnitList& living = Living(GroupType{dice_.Range(1, 2)});
  if (dice_.Chance(1) && !living.empty()) {
    if (const Handle<FightUnit> unit = dice_.Pick(living); unit && !unit->isDied) Kill(*unit);
  }
}

void BattleSoak::StrikeDown(GroupType side) {
  // Past any death protection, which a unit's triggers may renew at every blow.
  const UnitList living = Living(side);
  for (const Handle<FightUnit>& unit : living) {
    if (!unit || unit->isDied) continue;
    unit->unitInfo->SetAttrHp(0);
    Battle().GetGroup(side).FootmanDied(*unit, {});
  }
}

bool BattleSoak::Frame(bool shaking) {
  if (shaking) Shake();
  RunFrames();
  for (const std::string& call : TakeCalls()) {
    ends_ += call.starts_with("Ctrl.EndRoundFight(");
    results_ += call == "Ctrl.UpdateGameState(RESULT)";
  }
  const std::vector<std::string> broken = Invariants();
  EXPECT_THAT(broken, testing::IsEmpty()) << Describe();
  return broken.empty();
}

/// What must hold after every frame. For every unit of both sides, on the field or dead:
/// - HP lies within [0, maximum HP];
/// - the shield total is the sum of the points left in the unit's shield buffs, so never negative;
/// - the unit counts a kind of buff as present exactly while it holds a buff of that kind;
/// - a unit on the field is not dead, and a dead one is out of reach: in no side's field roster, found by
///   no area search around it, and with its HP untouched for as long as it stays dead;
/// and for the battle: it ends at most once, the scripts hear of RESULT at most once, and a battle that
/// has ended stays in RESULT.
std::vector<std::string> BattleSoak::Invariants() {
  std::vector<std::string> broken;
  if (ends_ > 1) broken.push_back(fmt::format("the battle ended {} times", ends_));
  if (results_ > 1) broken.push_back(fmt::format("RESULT was entered {} times", results_));
  if (!inScene_ || !BattleManager::Instance()) return broken;

  const GameStateType state = StateManager::Instance().currentType();
  if (ended_ && state != GameStateType::RESULT) {
    broken.push_back(fmt::format("the ended battle went on to {}", platform::EnumName(state)));
  }
  ended_ = ended_ || state == GameStateType::RESULT;

  std::map<std::string, std::pair<int64_t, platform::ObjectId>> dead;
  for (const GroupType side : {GroupType::ATTACKER, GroupType::DEFENCER}) {
    const BattleGroup& group = Battle().GetGroup(side);
    const auto check = [&](const Handle<FightUnit>& unit, bool onField) {
      if (!unit) return broken.push_back("a roster holds a destroyed unit");
      const FightUnitInfo& info = *unit->unitInfo;
      const std::string name = fmt::format("{} {}", info.guid, onField ? "(alive)" : "(dead)");
      if (info.AttrHp() < 0 || info.AttrHp() > info.AttrMaxHp()) {
        broken.push_back(fmt::format("{}: HP {} outside [0, {}]", name, info.AttrHp(), info.AttrMaxHp()));
      }
      int64_t shields = 0;
      std::set<BuffSubType> kinds;
      for (const auto& buff : info.Buffs()) {
        if (buff->buffVo.buffSubType == SHIELD) shields += buff->FreeAttr();
        kinds.insert(buff->buffVo.buffSubType);
      }
      for (int kind = 0; kind < kImpactKinds; ++kind) {
        if (info.CheckHaveBuff(BuffSubType{kind}) != kinds.contains(BuffSubType{kind})) {
          broken.push_back(
              fmt::format("{}: the count of {} buffs is off", name, platform::EnumName(BuffSubType{kind})));
        }
      }
      if (info.ShieldValue() != shields) {
        broken.push_back(
            fmt::format("{}: shield total {}, its shields hold {}", name, info.ShieldValue(), shields));
      }
      if (onField == unit->isDied) broken.push_back(fmt::format("{}: isDied is {}", name, unit->isDied));
      if (onField) return;
      if (Battle().GetGroup(GroupType::ATTACKER).AllAliveUnits().ContainsValue(unit) ||
          Battle().GetGroup(GroupType::DEFENCER).AllAliveUnits().ContainsValue(unit)) {
        broken.push_back(name + ": on the field as well");
      }
      UnitList inReach;
      AddUnitsInRange(inReach, unit->GetNode().Position(), 1, BehaviorType::HELP, side);
      if (std::ranges::count(inReach, unit) > 0) broken.push_back(name + ": an area search finds it");
      // A revival gives the unit a new model, also when it dies again in the same frame.
      const std::pair now{info.AttrHp(), unit->unitResource.Id()};
      if (const auto before = dead_.find(info.guid);
          before != dead_.end() && before->second.second == now.second && before->second.first != now.first) {
        broken.push_back(
            fmt::format("{}: HP went from {} to {} while dead", name, before->second.first, now.first));
      }
      dead[info.guid] = now;
    };
    for (const auto& unit : group.AllAliveUnits().Values()) check(unit, true);
    for (const auto& unit : group.AllDeadUnits().Values()) check(unit, false);
  }
  dead_ = std::move(dead);
  return broken;
}

std::string BattleSoak::Describe() const {
  if (!inScene_ || !BattleManager::Instance()) return "after the scene was left";
  std::string text =
      fmt::format("in {}{} at speed {}", platform::EnumName(StateManager::Instance().currentType()),
                  Battle().IsPause ? ", paused," : "", Battle().GameSpeed);
  for (const GroupType side : {GroupType::ATTACKER, GroupType::DEFENCER}) {
    text += fmt::format("\n{}:", platform::EnumName(side));
    for (const auto& unit : Battle().GetGroup(side).AllAliveUnits().Values()) {
      if (unit)
        text += fmt::format(" {} {} HP {};", unit->Name(), platform::EnumName(unit->roleState()),
                            unit->unitInfo->AttrHp());
    }
  }
  return text;
}

void BattleSoak::Play(uint64_t seed) {
  dice_ = Dice(seed);
  platform::Random() = platform::RandomSource(seed);
  if (!inScene_) EnterScene();
  inScene_ = true;
  ended_ = false;
  ends_ = results_ = 0;
  dead_.clear();
  TakeCalls();

  LineUp(Arm());

  const auto ending = Ending{dice_.Range(0, 2)};
  const int endFrame = dice_.Range(0, kShakeBound);
  for (int frame = 0, afterEnd = 0; frame < kShakeBound && afterEnd < kFramesPerSecond; ++frame) {
    afterEnd += ended_;
    if (frame == endFrame && ending == Ending::TIME_OVER) Send("battle_time_over");
    if (frame == endFrame && ending == Ending::SCENE_EXIT) {
      Battle().GetNode().Destroy();
      inScene_ = false;
    }
    if (!Frame(true)) return;
    if (!inScene_) break;
  }

  if (inScene_) {
    // A side struck down every frame, with nothing else going on, ends the battle.
    Send("battle_resume");
    const auto loser = GroupType{dice_.Range(1, 2)};
    for (int frame = 0; frame < kEndBound && !ended_; ++frame) {
      StrikeDown(loser);
      if (!Frame(false)) return;
    }
    EXPECT_TRUE(ended_) << "the battle is stuck: " << Describe();
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(results_, 1);

    // What comes after the end changes nothing.
    Send("battle_time_over");
    for (int i = 0; i < kFramesPerSecond; ++i) {
      if (!Frame(true)) return;
    }
    Battle().GetNode().Destroy();
    inScene_ = false;
  }
  for (int i = 0; i < kFramesPerSecond; ++i) {
    if (!Frame(false)) return;
  }
}

TEST_F(BattleSoak, RandomBattlesKeepTheirBooks) {
  const int first = Setting("VELQUORIN_SOAK_SEED", 0);
  const int rounds = Setting("VELQUORIN_SOAK_ROUNDS", kRounds);
  for (int seed = first; seed < first + rounds && !HasFailure(); ++seed) {
    SCOPED_TRACE(fmt::format("seed {} (VELQUORIN_SOAK_SEED={} VELQUORIN_SOAK_ROUNDS=1)", seed, seed));
    Play(static_cast<uint64_t>(seed));
    EXPECT_THAT(TakeUnhandled(), testing::IsEmpty());
  }
}

}  // namespace
