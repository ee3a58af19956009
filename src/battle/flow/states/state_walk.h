#pragma once

#include "battle/flow/states/walk_states.h"

struct RtsCameraInfo;

/// The attackers walk to the battle node in two legs, first to its charge-in points and then to their
/// places. The camera's follow point walks along, and each leg waits for it too.
class StateWalk final : public WalkingState {
 public:
  GameStateType GetStateType() const override { return GameStateType::WALK; }
  void Enter(GameStateType, const StateData&) override;
  void Update(float deltaTime) override;

 private:
  /// The camera makes one move in the first leg (PlayerMove) and two in the second.
  enum class MoveType { NONE, CameraMove, PlayerMove, ChongCiMove };

  static const MapNodeInfo& CurrentNode();
  void StartFirstLeg();
  void StartSecondLeg();
  void StartLeg(const std::optional<NodePointInfo>& points, std::string_view kind, MoveType moveType,
                Action onComplete);
  /// With `nearest`, the camera's speed is scaled like that of the walkers. Without walkers or a speed it
  /// jumps, and without a preset it stays.
  void MoveCamera(const std::optional<RtsCameraInfo>& preset, MoveType moveType,
                  std::optional<float> nearest = {});
  bool HasCameraArrived() const;
  void OnCameraArrived();

  MoveType moveType_ = MoveType::NONE;
  Vec3 target_pos_;
  bool hasWalkers_ = false;
};
