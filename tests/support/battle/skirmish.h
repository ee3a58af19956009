#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/battle_manager.h"
#include "battle/rules/report/fight_event.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/buff_base_static_vo.h"
#include "config/records/skill_trigger_static_vo.h"
#include "support/bridge/script_test.h"
#include "support/resources/packed_content.h"

struct UnitSpec {
  int64_t hp = 1000;
  std::optional<int64_t> maxHp;  ///< `hp` unless given.
  int32_t attack = 100;
  std::map<AttrType, int32_t> attrs;  ///< A hit of 1000, which never misses, unless given.
  std::vector<int32_t> skills;
  Vec3 position;
  FightUnitType type = FightUnitType::UNIT_MONSTER;
  FightUnitJob job = FightUnitJob::COMMON;
  int32_t rowId = 0;     ///< Of AddMonsterRow; 0 gives the unit a row of its own.
  int32_t petSkill = 0;  ///< Gives the unit a pet of level 4.
  bool hidden = false;   ///< Waits for its jump, without a jump record.
};

struct SkillSpec {
  std::vector<SkillType> kinds;
  std::vector<int32_t> impacts;
  std::vector<int32_t> subskills;  ///< Makes it a combo.
  float cooldown = 0;
  /// The length of its timeline, which hits half-way. 0 makes the skill instant.
  float seconds = 0;
  BehaviorType behavior = BehaviorType::HARM;
  AiLogic aiLogic = AiLogic::ALL;
  AiPara aiPara = AiPara::NONE;
  float radius = 0;
  bool resettarget = true;
  int32_t limitTime = 0;
};

/// A real battle in its fight state, with two empty sides and empty tables that the test fills. A unit
/// stands idle until it is sent to fight. It attacks once a second and reaches 2, and its death takes 0.5 s.
/// The sides are checked for a wipe-out only while frames run.
class Skirmish : public ScriptTest {
 public:
  /// Where revived attackers and defenders, and summons without a pose, are put.
  static constexpr Vec3 kAttackerPoint{0, 0, -8}, kDefenderPoint{0, 0, 8};

  /// `content` is packed beside the unit model "dummy".
  explicit Skirmish(ContentFiles content = {});

  /// Loads a new battle scene, in its fight state with empty sides; the constructor has done so once. The
  /// tables stay as they are.
  void EnterScene();

  // Rows. Each answers the new row's id.

  int32_t AddImpact(BuffSubType kind, std::string attribute = {}, BuffBaseStaticVO row = {});
  int32_t AddSkill(const SkillSpec& spec);
  /// A passive skill, unless its SkillSpec says HALO, with its trigger row.
  int32_t AddTrigger(SkillTriggerStaticVO trigger, SkillSpec spec = {});
  /// Fills in the id, the model, the attack interval and the reach.
  int32_t AddMonsterRow(HeroBaseStaticVO row);
  /// The id that the next row of any table gets, for rows that refer to themselves or to each other.
  int32_t NextId() const { return lastId_ + 1; }

  // Units.

  FightUnit& AddAttacker(const UnitSpec& spec = {}) { return AddUnit(GroupType::ATTACKER, spec); }
  FightUnit& AddDefender(const UnitSpec& spec = {}) { return AddUnit(GroupType::DEFENCER, spec); }
  const UnitList& Living(GroupType side) const { return Battle().GetGroupFootmans(BehaviorType::HELP, side); }
  BattleManager& Battle() const { return *BattleManager::Instance(); }

  // Deeds.

  /// One impact, without its chance roll and without a skill.
  void Apply(FightUnit& from, int32_t impactId, FightUnit& target, int32_t level = 1);
  /// Has the unit cast the skill now.
  void Cast(FightUnit& from, int32_t skillId, int32_t level = 1);
  /// Exactly that damage, with the triggers and the death that follow.
  void Hurt(FightUnit& target, int64_t damage, Handle<FightUnit> source = {});
  void Kill(FightUnit& target) { Hurt(target, target.unitInfo->AttrTotalMaxHp()); }
  /// Ticks the unit once by that time and once by none, so that the buffs that have ended leave.
  void Age(FightUnit& unit, float seconds);
  /// Seeds the random source so that the draw after `earlierDraws` others gives this spread.
  void FixSpread(int earlierDraws, int32_t spread = 100);

  // What happened.

  /// The report since its last full batch.
  const std::vector<FightEvent>& Events() const;
  std::vector<EventTypeEnum> EventTypes() const;
  const EffectInfo& LastEffect() const { return std::get<EffectInfo>(Events().at(Events().size() - 1).info); }
  /// The skill ids of the casts among Events().
  std::vector<int32_t> Casts() const;
  /// The arguments of each call of the control module's function, joined by ", ".
  std::vector<std::string> ScriptCalls(const std::string& function) const;

 private:
  FightUnit& AddUnit(GroupType side, const UnitSpec& spec);

  int32_t lastId_ = 100;
};
