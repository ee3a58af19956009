/*
 * Runs a country unit through its attack cycle. OnFrameStep lets an idle unit wait out its
 * interval, while the player's unit starts in ExeAttack; both meet in CheckMelee, which picks the
 * target and then jumps or plays the skill. Hits come back through the callback given to the
 * EffectVo and end in ShowHit, and PlayOver makes the unit idle again. actionType_ guards the
 * cycle: neither way starts an attack unless it is NONE.
 */
#include "battle/presentation/country/country_unit.h"

#include "battle/presentation/country/country_effect_vo.h"
#include "battle/presentation/country/country_manager.h"
#include "battle/presentation/models/unit_resource.h"
#include "bridge/util/script_calls.h"
#include "config/records/skill_base_static_vo.h"
#include "config/records/world_records.h"
#include "foundation/common.h"
#include "foundation/debugger.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/audio/audio_source.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/render/blob_shadow.h"
#include "resources/loaders/assets_manager.h"

namespace {

constexpr float kJumpSeconds = 0.5f;
/// Above the target.
constexpr float kJumpHeight = 3;

CountryManager& View() { return *CountryManager::Instance(); }

}  // namespace

void CountryUnit::OnCreated() {
  BaseUnit::OnCreated();
  audioSource = GetNode().Add<platform::AudioSource>();
}

void CountryUnit::OnDestroyed() {
  // The bar hangs under the manager's bar area and not under this node, so it would outlive the
  // unit.
  if (topBar_) topBar_->GetNode().Destroy();
}

void CountryUnit::InitUnitThis(std::shared_ptr<const CountryRoleVo> role, const PosInfo& spawn,
                               GroupType side, std::string roleName) {
  roleVo_ = std::move(role);
  roleName_ = std::move(roleName);
  posInfo_ = spawn;
  groupType = side;

  const int32_t skillId = roleVo_->skills.front();
  // Without the skill effectVo_ stays null, and the unit stands idle: OnFrameStep and CheckMelee
  // both return early.
  if (const SkillBaseStaticVO* skill = View().GetSkillVo(skillId)) {
    effectVo_ = std::make_shared<Country::EffectVo>(*this, skill->configVo.get());
  } else {
    Debugger::LogError("国战角色查找不到技能:{0}", skillId);
  }

  // The model can arrive after the unit is gone, so the callback holds a handle and checks it.
  const auto arrive = [self = Handle(this)](Handle<Node> model) {
    if (model && self) self->AttachModel(model->Clone(self->GetNode()));
  };
  Common::res->GetFightUnit(roleVo_->modelName, arrive, false, GetNode());
  posInfo_.SetPosInfo(GetNode(), true);
  InitTimeParams();
}

void CountryUnit::AttachModel(Node& model) {
  model.ResetLocalPose();
  model.SetLocalScale(Vec3(roleVo_->modelScale));
  animator = model.Get<platform::Animator>();
  unitResource = model.Get<UnitResource>();
  shadowManger = model.Add<platform::BlobShadow>();
  shadowManger->layerMask = Common::SceneLandLayerMask();

  // The bar waits for the model, since the name is placed at the model's bottomPoint. isPlayer_ is
  // read at this moment for the colour of the name.
  topBar_ = CountryTopBarManager::Create(View().topBarArea, Name());
  if (topBar_) topBar_->Init(roleName_, *this, isPlayer_);
}

void CountryUnit::PlayAnimator(UnitStateEnum state) {
  const std::string name = platform::EnumName(state);
  if (!animator || animator->ClipLength(name) <= 0) return;
  animator->PlayFromStart(name);
  animator->Update(0);
}

void CountryUnit::CheckPlayer(int32_t baseDamage, bool isPlayer) {
  baseDamage_ = baseDamage;
  isPlayer_ = isPlayer;
}

void CountryUnit::ClearUnit() {
  if (effectVo_) effectVo_->Clear();
}

void CountryUnit::OnFrameStep() {
  if (!effectVo_) return;
  const float deltaTime = platform::Clock::Delta();
  if (IsIdleAction() && !isPlayer_) RobotAttackWait(deltaTime);
  effectVo_->OnUpdate(deltaTime);
}

void CountryUnit::InitTimeParams() {
  if (isPlayer_) return;
  time_ = 0;
  attackInterval_ = roleVo_->attackInterval();
}

void CountryUnit::RobotAttackWait(float deltaTime) {
  time_ += deltaTime;
  // time_ is reset in PlayOver, so the interval counts from the end of an attack. While no target
  // is found it stays above the interval, and each frame tries again.
  if (time_ > attackInterval_) CheckMelee();
}

void CountryUnit::ExeAttack(AttackTypeEnum attackType) {
  if (!isPlayer_ || !IsIdleAction()) return;
  attackType_ = attackType;
  CheckMelee();
}

void CountryUnit::CheckMelee() {
  if (!effectVo_ || !CheckTargetPosInfo()) return;
  roleVo_->isMelee ? MeleeUnitJump() : PlaySkill();
}

bool CountryUnit::CheckTargetPosInfo() {
  if (groupType == GroupType::ATTACKER) {
    targetPosInfo_ = View().towerFront;
    return true;
  }
  const std::vector<Handle<CountryUnit>>& attackers = View().atkList;
  if (attackers.empty()) return false;
  targetUnit_ = attackers[platform::Random().Range(0, static_cast<int32_t>(attackers.size()))];
  // A ranged defender aims at the attacker's spawn place, even while that attacker is away on a
  // jump.
  targetPosInfo_ = roleVo_->isMelee ? targetUnit_->beAtttackPos_ : targetUnit_->posInfo_;
  return true;
}

void CountryUnit::MeleeUnitJump() {
  const Vec3 landing = targetPosInfo_.position;
  Vec3 peak = (GetNode().Position() + landing) / 2.f;
  // The peak lies halfway in x and z and 3 above the landing: from (0, 0, 0) to (10, 1, 4) it is
  // (5, 4, 2).
  peak.y = landing.y + kJumpHeight;
  GetNode().LookAt(landing);
  // Set before the tween starts, or the next frame would find the unit idle and could begin a
  // second jump.
  actionType_ = RoleActionType::JUMP;

  const auto jumpEnd = [self = Handle(this)] {
    if (!self) return;
    self->targetPosInfo_.SetPosInfo(self->GetNode(), false);
    self->PlaySkill();
  };
  platform::Tweens::MoveAlong(
      GetNode(), {peak, landing},
      {.time = kJumpSeconds, .easing = platform::Easing::EaseInOutCubic, .onComplete = jumpEnd});
}

void CountryUnit::PlaySkill() {
  actionType_ = RoleActionType::ATTACK;
  // A projectile can land after the attack has ended, and is still that attack's hit.
  const auto hit = [self = Handle(this), target = targetUnit_, attackType = attackType_] {
    if (self) self->ShowHit(target, attackType);
  };
  effectVo_->PlayEffect(targetUnit_, targetPosInfo_, hit);
}

void CountryUnit::ShowHit(Handle<CountryUnit> target, AttackTypeEnum attackType) const {
  // In whole numbers, for a float share such as 0.97 of 500 lands just under 485. Only a share above 0
  // shows, and there the quotient is the floor.
  const int32_t percent = platform::Random().Range(95, 105);
  // A base of 500 at 97 percent gives 48500 / 100 = 485. The product needs 64 bits, for 30,000,000
  // times 100 already exceeds an int32. A base of 1 at 95 percent gives 0 and shows nothing.
  const int32_t unitDamage = platform::SaturateToInt32(int64_t{percent} * baseDamage_ / 100);
  if (unitDamage <= 0) return;
  if (target) {
    if (target->topBar_) target->topBar_->ShowDamage(unitDamage, attackType);
  } else if (View().tower) {
    View().tower->ShowHit(unitDamage, attackType);
  }
}

void CountryUnit::PlayOver() {
  InitTimeParams();
  actionType_ = RoleActionType::NONE;
  targetUnit_ = {};
  if (roleVo_->isMelee) {
    posInfo_.SetPosInfo(GetNode(), true);
    // The bar follows by itself during an attack, but the unit is idle by now, so the name has to
    // be moved back here.
    if (topBar_) topBar_->PlaceName();
  }
  // Reset before the call, in which the scripts may order the next attack.
  const AttackTypeEnum ordered = std::exchange(attackType_, AttackTypeEnum::NONE);
  if (ordered != AttackTypeEnum::NONE) {
    Corvane::Util::CallMethodFullName("CountryCityBattleCtrl.CSAttackRequst", static_cast<int32_t>(ordered));
  }
}
