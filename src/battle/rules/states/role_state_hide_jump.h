#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/states/role_state.h"
#include "battle/rules/unit/jump_unit_info.h"

/// A hidden unit waits for its turn in its round, appears and jumps to a landing point. A unit without a
/// jump record, or whose record gives it no way to travel, lands without the journey.
class RoleStateHideJump final : public IRoleState, public std::enable_shared_from_this<RoleStateHideJump> {
 public:
  using IRoleState::IRoleState;

  RoleStateType GetStateType() const override { return RoleStateType::HIDEJUMP; }
  void Enter(RoleStateType preType, const RoleStateData& data) override;

  /// The landing: the unit joins its side. When the fight is on, the halos cover it and it fights.
  void JumpComplete();

 private:
  float TakeDelay(int32_t index) const;
  void StartJump(float delay);
  void DoAnim();
  std::optional<Vec3> DrawLandingPoint() const;
  Vec3 PrepareFirstPoint(Vec3 landing);
  void FaceLikeTheDefenders();

  std::optional<JumpUnitInfo> jump_;
  std::shared_ptr<StateSubHideJump> subHideJump_;
};
