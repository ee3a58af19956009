/*
 * Shows and removes the marks that help a player aim a skill: rings on units, a line, and an area,
 * band or summon model. The object remembers what it has shown so that Hide can undo it all. The
 * area and the band share one handle, so Hide belongs between two such effects.
 */
#include "battle/presentation/commander/aiming_aids.h"

#include <ranges>

#include "battle/flow/battle_manager.h"
#include "battle/presentation/commander/line_range_ctrl.h"
#include "battle/presentation/commander/lines_gr.h"
#include "battle/presentation/commander/skill_ui_drag_item.h"
#include "battle/presentation/effects/effect_shells.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/map/map_conf.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/my_tools.h"
#include "platform/widgets/widget_tools.h"

void AimingAids::ShowRings(const UnitList& units, BehaviorType behavior) {
  // The units and the kind are kept because HideRings must switch off the same effect on the same
  // units. The list is replaced here, so rings already showing need HideRings first.
  ringed_ = units;
  ringKind_ = behavior;
  for (const Handle<FightUnit>& unit : std::views::reverse(ringed_)) {
    if (unit) unit->SelectEffect(ringKind_, true);
  }
}

void AimingAids::HideRings() {
  for (const Handle<FightUnit>& unit : std::views::reverse(ringed_)) {
    if (unit) unit->SelectEffect(ringKind_, false);
  }
  ringed_.clear();
}

void AimingAids::EndLineAt(Vec3 end) {
  // The line is made on first use and then kept; Hide only stops its drawing. DrawLine does
  // nothing until this has made one.
  if (!line_) line_ = LinesGR::CreateLine(BattleManager::Instance()->GetNode());
  if (line_) line_->SetEndPosition(end);
}

void AimingAids::DrawLine(Vec3 start, Vec3 end) {
  if (!line_) return;
  line_->SetEndPosition(end);
  line_->StartDrawLine(start);
}

void AimingAids::ShowArea(const SkillBaseStaticVO& skillVo) {
  const char* name = skillVo.behaviorType == BehaviorType::HELP ? "effect_fanwei_green" : "effect_fanwei_red";
  skillDragEffect_ = EffectShells::AddFromLibrary(*SkillUIDragItem::drag_Target, name);
  // The radius is used as the scale on all three axes, so a radius of 3 makes the effect three
  // times its own size.
  if (skillDragEffect_) skillDragEffect_->SetLocalScale(Vec3(skillVo.rangeRadius));
}

void AimingAids::ShowSummon(const Node& model) {
  // The model of an earlier, dropped selection can arrive as well.
  if (skillDragSummon_) return;
  skillDragSummon_ = platform::WidgetTools::AddChild(*SkillUIDragItem::drag_Target, model);
  const BattleManager& battle = *BattleManager::Instance();
  const std::vector<PosInfo> entry =
      battle.mapConf->GetCurrentBattleNodeList(GroupType::ATTACKER, battle.MapNode());
  // The model takes its pose from the first of the attackers' places; with no places it stays as
  // it was added.
  if (!entry.empty()) entry.front().SetPosEulerAngles(*skillDragSummon_);
}

void AimingAids::ShowBand(Node& frame, const SkillBaseStaticVO& skillVo) {
  skillDragEffect_ = EffectShells::AddFromLibrary(frame, "effect_fanwei_red_zhixian");
  if (skillDragEffect_)
    skillDragEffect_->GetOrAdd<LineRangeCtrl>().Init(BattleManager::Instance()->mainCamera, skillVo);
}

void AimingAids::Hide() {
  HideRings();
  if (line_) line_->StopDrawLine();
  // The handles are emptied as well as the nodes destroyed, since ShowSummon refuses a new model
  // while its handle is set.
  MyTools::Destroy(std::exchange(skillDragSummon_, {}));
  MyTools::Destroy(std::exchange(skillDragEffect_, {}));
}
