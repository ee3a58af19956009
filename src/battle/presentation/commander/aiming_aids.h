#pragma once

#include "battle/rules/unit/unit_list.h"

class LinesGR;
struct SkillBaseStaticVO;

/// What the player sees while aiming one commander skill. An aid whose template the library lacks is left
/// out.
class AimingAids {
 public:
  /// Both from the last unit to the first.
  void ShowRings(const UnitList& units, BehaviorType behavior);
  void HideRings();

  /// The line is made the first time, and kept for the whole battle.
  void EndLineAt(Vec3 end);
  /// Nothing before the line is made.
  void DrawLine(Vec3 start, Vec3 end);
  bool HasLine() const { return static_cast<bool>(line_); }

  /// These two follow the drag target.
  void ShowArea(const SkillBaseStaticVO& skillVo);
  void ShowSummon(const Node& model);
  /// The band's marker also moves `frame` with the dragged icon.
  void ShowBand(Node& frame, const SkillBaseStaticVO& skillVo);

  void Hide();

 private:
  /// Apart from the selection, which a running cast of the same skill can change.
  UnitList ringed_;
  BehaviorType ringKind_{};
  Handle<LinesGR> line_;
  Handle<Node> skillDragEffect_;
  Handle<Node> skillDragSummon_;
};
