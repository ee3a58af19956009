#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/battle_enums.h"
#include "foundation/engine_types.h"
#include "foundation/random_models.h"

class ShakeGrassAnim;

// Markers for laying out hiding places in a level. A running battle reads the map's text instead.

/// On a landing area, whose children "start" and "end" are opposite corners.
class DropFanWei final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  float buchang = 0.1f;  ///< The step of the area's grid, as a part of its sides.
};

/// One round of hidden enemies. Shortly after it starts it finds its landing areas, the children named
/// "...出现的范围..._<index>", and works out their landing points. A faulty layout is logged and has none.
class HideAndJump final : public Component {
 public:
  /// The landing points and the steps, by area.
  const std::vector<std::vector<Vec3>>& RANDOM_LIST() const { return random_list_; }
  const std::vector<std::string>& BUCHANG_LIST() const { return buchang_list_; }

  static Vec3 GetHeightPosition(Vec3 position);
  /// Whether no listed point lies within 1.5 of the position in both x and z.
  static bool just(Vec3 position, const std::vector<Vec3>& points);

  void DeclareFields(Fields& fields) override;
  void OnStarted() override;

  float delay_time = 30;
  int32_t AppearCount = 10;
  RandomFloatModel random_delaytime{0.1f, 0.3f};
  std::vector<Handle<Node>> point;  ///< The landing areas, by index.

 private:
  void LayOut();
  void FindAreas();
  void AddLandingPoints(Node& area);

  std::vector<std::vector<Vec3>> random_list_;
  std::vector<std::string> buchang_list_;
};

/// One hiding place, on a child of a HideAndJump.
class DropItem final : public Component {
 public:
  /// The index of `fanwei_trans` among the parent's areas; -1 when it is none of them.
  int32_t Get_fanwei_index() const;
  /// The grass's path from the top of the scene; empty without grass.
  std::string save_sga_path() const;

  void DeclareFields(Fields& fields) override;

  int32_t dropId = 0;
  Handle<Node> fanwei_trans;  ///< The landing area.
  Handle<ShakeGrassAnim> sga;
  EnterSceneType enterSceneType{};
  UnitStateEnum state = UnitStateEnum::idle01;
  RandomFloatModel random_hight{12, 15};
  RandomFloatModel random_speed{60, 80};
};
