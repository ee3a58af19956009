/*
 * Takes a unit's commander skill from selection through aiming to the cast. Selecting branches on
 * the skill's aiming kind, which decides the target search and the aids; pointer moves repeat that
 * search with the remembered row, and PlayEffect turns pose and targets into a timeline. The
 * selection is dropped after the cast, while the timelines live on in their own list until they
 * are found destroyed or Clear breaks them. In automatic mode no aid is shown and the pose comes
 * from the battle, not from the drag target.
 */
#include "battle/presentation/commander/pet_effect_play.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/state_manager.h"
#include "battle/presentation/commander/line_range_ctrl.h"
#include "battle/presentation/commander/skill_context_no_master.h"
#include "battle/presentation/commander/skill_ui_drag_item.h"
#include "battle/presentation/timelines/effect_vo_no_master.h"
#include "battle/rules/report/fight_report_builder.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/buff_base_static_vo.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/my_tools.h"
#include "platform/core/numbers.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/text/strings.h"
#include "resources/loaders/assets_manager.h"

namespace {

/// How far the rays go that place the band of an automatic cast.
constexpr float kAutoBandReach = 1000;

BattleManager& TheBattle() { return *BattleManager::Instance(); }

/// The row that gives a skill its range: of a combo the first sub-skill that is aimed like the combo, else
/// its last one. Null when there is none.
const SkillBaseStaticVO* RangeRow(const SkillBaseStaticVO& skillVo) {
  if (!skillVo.IsComboSkill()) return &skillVo;
  const SkillBaseStaticVO* row = nullptr;
  // Each pass overwrites the row. Of the sub-skills 11, 12 and 13, where only 12 is aimed like the
  // combo, the loop stops at 12; if none is, it ends with what the lookup of 13 gave, even if that
  // is null.
  for (const int32_t id : skillVo.subskillIds) {
    row = TheBattle().GetSkillVo(id);
    if (row && row->tmSkillType == skillVo.tmSkillType) break;
  }
  return row;
}

/// Null unless the row's first impact summons a known monster.
const HeroBaseStaticVO* SummonedMonster(const SkillBaseStaticVO& skillVo) {
  const BuffBaseStaticVO* impact =
      skillVo.impactDic.empty() ? nullptr : TheBattle().GetBuffVo(skillVo.impactDic[0]);
  if (!impact || impact->buffSubType != BuffSubType::SUMMON) return nullptr;
  // The monster's id is the part before the first comma: "205,3" gives 205. Text that is not a
  // number gives no monster.
  const auto id = platform::ParseNumber<int32_t>(platform::Split(impact->attribute, ',').front());
  return id ? TheBattle().GetMonsterVo(*id) : nullptr;
}

}  // namespace

PetEffectPlay::PetEffectPlay(FightUnit& unit) : unit_(unit) {}

TmSkillType PetEffectPlay::tmSkillType() const {
  return selectedSkill_ ? selectedSkill_->localVo->tmSkillType : TmSkillType::NONE;
}

Node& PetEffectPlay::LINE_PARENT_OBJ() {
  if (!lineParent_) lineParent_ = Node::Create("LINE_PARENT", TheBattle().GetNode());
  return *lineParent_;
}

void PetEffectPlay::SelectSkill() {
  if (TheBattle().IsHook || !unit_->unitInfo->havePet()) return;
  // The old aim goes first, so its aids are hidden and a unit whose skill is missing ends with
  // nothing selected.
  DropSelection();
  selectedSkill_ = unit_->petSkill;
  if (selectedSkill_) DoTmSkillType();
}

void PetEffectPlay::DoTmSkillType() {
  const SkillBaseStaticVO& skillVo = *selectedSkill_->localVo;
  // After a search this is the list inside the skill searched last, so clearing it empties that
  // skill's targets too.
  selectedTargets_->clear();
  switch (skillVo.tmSkillType) {
    case TmSkillType::DANTI: return AimAtUnit(skillVo);
    case TmSkillType::FANWEI: return AimAtArea(skillVo);
    case TmSkillType::QUANTI: return FindTarget(skillVo);
    case TmSkillType::ZHAOHUAN: return AimSummon(skillVo);
    case TmSkillType::LINERFANWEI: return AimBand(skillVo);
    default: return;
  }
}

void PetEffectPlay::AimAtUnit(const SkillBaseStaticVO& skillVo) {
  FindTarget(skillVo);
  if (selectedTargets_->empty()) {
    // An empty search ends the aiming once a line has been made. Before that the skill stays
    // selected without a target.
    if (aids_.HasLine()) DropSelection();
  } else if (!TheBattle().isAuto) {
    aids_.EndLineAt(selectedTargets_->front()->GetNode().Position());
  }
}

void PetEffectPlay::AimAtArea(const SkillBaseStaticVO& skillVo) {
  const SkillBaseStaticVO* row = RangeRow(skillVo);
  if (!row) return;
  // The search also remembers the row, so later pointer moves use the sub-skill's range and not
  // the combo's.
  FindTarget(*row);
  if (!TheBattle().isAuto) aids_.ShowArea(*row);
}

void PetEffectPlay::AimSummon(const SkillBaseStaticVO& skillVo) {
  const SkillBaseStaticVO* row = RangeRow(skillVo);
  if (!row) return;
  // A summon is not searched for here. With a radius the row is remembered and the next pointer
  // move searches; without one it stays null and pointer moves do nothing.
  if (row->rangeRadius > 0) curRangeSkillVo_ = row;
  if (TheBattle().isAuto) return;
  if (row->rangeRadius > 0) aids_.ShowArea(*row);
  LoadSummonPreview(*row);
}

void PetEffectPlay::LoadSummonPreview(const SkillBaseStaticVO& summonVo) {
  const HeroBaseStaticVO* monster = SummonedMonster(summonVo);
  if (!monster) return;
  // The model can arrive after the controller is gone or the aiming is over. The callback
  // therefore holds only a weak pointer, and shows the model only while a skill is selected and a
  // battle exists.
  const auto arrive = [weak = weak_from_this()](Handle<Node> model) {
    const auto self = weak.lock();
    if (model && self && self->IsSelectSkill() && BattleManager::Instance()) self->aids_.ShowSummon(*model);
  };
  Common::res->GetFightUnit(monster->modelName, arrive, false, TheBattle().GetNode());
}

void PetEffectPlay::AimBand(const SkillBaseStaticVO& skillVo) {
  curRangeSkillVo_ = &skillVo;
  // Set in automatic mode too, because the cast then places this same frame and the band search
  // measures in its space. With radius 2, a unit 2 to the side of the middle has local x 1 and is
  // inside.
  LINE_PARENT_OBJ().SetLocalScale({skillVo.rangeRadius, 1, 1});
  if (TheBattle().isAuto) return;
  // Before the search, because the band's marker moves the frame and the search reads the units'
  // places relative to it.
  aids_.ShowBand(LINE_PARENT_OBJ(), skillVo);
  FindTarget(skillVo);
}

void PetEffectPlay::FindTarget(const SkillBaseStaticVO& skillVo) {
  curRangeSkillVo_ = &skillVo;
  aids_.HideRings();
  selectedTargets_->clear();
  selectedSkill_->FindSkillTargets(skillVo);
  // This pointer shares ownership of the skill but points at its target list, so the list stays
  // valid after the selection is dropped.
  selectedTargets_ = {selectedSkill_, &selectedSkill_->rangeTargets};
  if (!TheBattle().isAuto) aids_.ShowRings(*selectedTargets_, selectedSkill_->localVo->behaviorType);
}

void PetEffectPlay::DoDragOpLogic() {
  const TmSkillType kind = tmSkillType();
  if (kind == TmSkillType::NONE) return;
  const Vec2 pointer = platform::Input::PointerPosition();
  // Stores the new position and compares the old one in one step, so a resting pointer costs no
  // search.
  if (std::exchange(oldMousePostion_, pointer) == pointer) return;

  // DANTI keeps its target and only redraws the line, QUANTI keeps the targets found on selection,
  // and the other kinds search again if a row is remembered.
  if (kind == TmSkillType::DANTI) {
    DoDanti();
  } else if (kind != TmSkillType::QUANTI && curRangeSkillVo_) {
    FindTarget(*curRangeSkillVo_);
  }
}

void PetEffectPlay::DoDanti() {
  if (selectedTargets_->empty()) return;
  const Handle<FightUnit> target = selectedTargets_->front();
  // A target that died or vanished during the aiming starts it afresh, which finds another or may
  // drop the selection.
  if (!target || target->isDied) return DoTmSkillType();
  aids_.DrawLine(SkillUIDragItem::drag_Target->Position(), target->GetNode().Position());
}

void PetEffectPlay::CancelSelect() {
  if (!TheBattle().IsHook) DropSelection();
}

void PetEffectPlay::DropSelection() {
  // The target list is left as it is; the next aiming or Clear empties it.
  aids_.Hide();
  selectedSkill_ = nullptr;
  curRangeSkillVo_ = nullptr;
}

void PetEffectPlay::PlayEffect() {
  if (TheBattle().IsHook) return;
  // This copy keeps the skill at hand for the report, since DropSelection empties the member
  // before that.
  const auto skill = selectedSkill_;
  if (!skill || !StateManager::Instance().InFightState()) return DropSelection();

  // The pose depends on the selected kind and targets, so it is set while the selection still
  // stands.
  SetAimPose(*skill);
  const auto timeline = std::make_shared<EffectVoNoMaster>();
  timeline->PlayEffect(skill, *unit_, *selectedTargets_, TheBattle().mGameSpeedRate());
  effectList_.push_back(timeline);
  DropSelection();
  // Last, because a full batch of the report goes to the scripts, which may do anything.
  FightReportBuilder::Instance().AddSkillEvent(0, unit_->unitInfo->guid, skill->localVo->skillId,
                                               skill->GetSkillTypeEnum());
}

void PetEffectPlay::SetAimPose(SkillContextNoMaster& skill) {
  const BattleManager& battle = TheBattle();
  const GroupType side = unit_->groupType;
  const TmSkillType kind = tmSkillType();
  if (kind == TmSkillType::LINERFANWEI) {
    if (battle.isAuto && battle.mainCamera) {
      const auto middle = static_cast<float>(platform::Screen::Width() / 2);
      // No icon is dragged in automatic mode, so the band is put at the middle of the screen: a
      // width of 1920 gives x = 960.
      LineRangeCtrl::PlaceBand(LINE_PARENT_OBJ(), *battle.mainCamera, middle, kAutoBandReach);
    }
    skill.UpdateDragPosInfo(LINE_PARENT_OBJ());
    // The frame's x scale is the skill's radius. The reset keeps that width out of the aim pose.
    skill.posInfo->scale = platform::kOne;
  } else if (!battle.isAuto) {
    skill.UpdateDragPosInfo(*SkillUIDragItem::drag_Target);
  } else if (kind == TmSkillType::DANTI) {
    skill.UpdateDragPosInfo(battle.GetTMSkillAutoCastPosDanti(side));
  } else if (kind == TmSkillType::ZHAOHUAN) {
    skill.UpdateDragPosInfo(battle.GetTMSkillAutoCastPos(side));
  } else if (!selectedTargets_->empty() && selectedTargets_->front()) {
    skill.UpdateDragPosInfo(selectedTargets_->front()->GetNode());
  } else {
    // Reached when the search found nobody or its first unit is gone, so that the cast still has a
    // pose.
    skill.UpdateDragPosInfo(battle.GetSkillLastDeadUnitPosInfo(side, skill.localVo->behaviorType));
  }
}

void PetEffectPlay::UpdateEffectVo(float deltaTime) {
  const auto step = [&](int32_t index, const std::shared_ptr<EffectVoNoMaster>& timeline) {
    // The question comes before the step, so a timeline that ends during OnUpdate stays in the
    // list until a later update removes it.
    if (!timeline->isDestroy()) return timeline->OnUpdate(deltaTime);
    effectList_.erase(effectList_.begin() + index);
  };
  MyTools::ListForEachNoGC(effectList_, step, false);
}

void PetEffectPlay::UpdateAnimatorSpeed() {
  for (const auto& timeline : effectList_) timeline->SetSpeed(TheBattle().mGameSpeedRate());
}

// The list is emptied before the first Break, so the loop runs over its own copy and nothing that
// happens to the member can disturb it.
void PetEffectPlay::Clear() {
  DropSelection();
  selectedTargets_->clear();
  // The unit is going, and with it everything that its casts still show.
  for (const auto& timeline : std::exchange(effectList_, {})) timeline->Break();
}
