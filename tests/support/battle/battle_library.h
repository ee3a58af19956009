#pragma once

/// The least that a battle needs of the template library.
inline constexpr char kBattleLibrary[] = R"({
  "components": [{"type": "CombinPerfab", "combin_prefabs": ["_UnitSheel", "HeadPoint", "_effectSheel",
                                                             "effect_xuanzhong_difang"]}],
  "children": [
    {"name": "_UnitSheel", "children": [{"name": "model"}],
     "components": [{"type": "FightUnit", "modelParent": "model"}, {"type": "CapsuleCollider"},
                    {"type": "NavAgent", "enabled": false}, {"type": "NavObstacle", "enabled": false}]},
    {"name": "effect_xuanzhong_difang"},
    {"name": "HeadPoint", "components": [{"type": "TopBarManager"}]},
    {"name": "_effectSheel", "components": [{"type": "AsynFightResShell"}]}]})";
