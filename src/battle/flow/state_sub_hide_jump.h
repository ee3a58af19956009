#pragma once

class FightUnit;

/// Releases the hidden units of a battle node round by round. Held by shared_ptr.
class StateSubHideJump {
 public:
  /// The unit has landed. Never called from within FightUnit::ChangeHideJump.
  void JumpEnd(FightUnit& unit);
};
