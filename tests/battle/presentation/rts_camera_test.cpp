/*
 * Exercises the orbiting battle camera and the helpers around it: obstacle avoidance, shakes,
 * presets, scripted steps, touch gestures and view checks. Start builds a followed node and a
 * tagged camera whose FollowHelper links the two, then runs one frame so that the pose is settled.
 * A test changes camera fields or the followed node, runs frames and compares the resulting pose
 * with plain trigonometry. Shakes move the followed node rather than the camera, so their results
 * are read from it. The last test uses a real fight, because only there is the navigation agent
 * given back.
 */
#include "battle/presentation/camera/rts_camera.h"

#include <array>
#include <set>

#include "battle/presentation/camera/brenvo_shake.h"
#include "battle/presentation/camera/camera_components.h"
#include "battle/presentation/camera/camera_presets.h"
#include "battle/presentation/camera/camera_view_check.h"
#include "battle/presentation/camera/follow_helper.h"
#include "battle/presentation/camera/touch_camera_effect.h"
#include "foundation/debugger.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_lines.h"
#include "platform/render/renderer.h"
#include "support/battle/skirmish.h"
#include "support/platform/near.h"
#include "support/platform/widget_test.h"
#include "ui/pages/ui_manager.h"

namespace {

namespace InputFeed = platform::InputFeed;

/// A camera that follows the origin from 10 away, tilted by 30 degrees and without easing.
class BattleCamera : public WidgetTest {
 public:
  BattleCamera() {
    RegisterCameraComponents();
    platform::Layers::Define(kObstacleLayer, "ObstacleRaycast");
  }

  // The extra components are pasted into the camera's component list right after RtsCamera, so a
  // non-empty argument must begin with a comma.
  void Start(const std::string& moreComponents = "") {
    stage = Build(R"({"children": [
      {"name": "follow", "components": [{"type": "NavAgent"}]},
      {"name": "camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "depth": -1}, {"type": "FollowHelper", "FollowTarget": "/follow"},
        {"type": "RtsCamera", "Distance": 10, "Tilt": 30, "MinTilt": 20, "Smoothing": false})" +
                  moreComponents + "]}]}");
    follow = stage->Find("follow");
    node = stage->Find("camera");
    camera = node->Get<RtsCamera>();
    RunFrames();
  }

  // Puts a box on the layer named in the constructor; a box on another layer would not stand for
  // an obstacle.
  void AddWall(Vec3 center, Vec3 size) {
    Node& wall = Node::Create("wall");
    wall.SetLayer(kObstacleLayer);
    wall.SetPosition(center);
    wall.Add<platform::BoxCollider>().SetSize(size);
  }

  // The event lives on a node of its own and names no camera; the shake it starts ends up on the
  // followed node.
  Node& Shake(const std::string& fields) {
    return Build(R"({"components": [{"type": "BrenvoShakeEvent", )" + fields + "}]}");
  }

  // Folds the yaw into -180 to 180, so that 350 reads as -10 and can be compared across zero.
  float Yaw() const { return platform::DeltaAngle(0, node->EulerAngles().y); }
  float Range() const { return glm::distance(node->Position(), camera->CameraTarget()->Position()); }

  static constexpr int kObstacleLayer = 20;
  Handle<Node> stage, follow, node;
  Handle<RtsCamera> camera;
};

TEST_F(BattleCamera, OrbitsTheFollowedNodeWithinItsLimitsAndAboveTheGround) {
  Start();
  // Height is 10 * sin 30 = 5 and the way back is 10 * cos 30 = 8.66.
  EXPECT_THAT(node->Position(), IsNear({0, 5, -8.66f}));

  follow->SetPosition({500, 0, 2});
  camera->Rotation = 90;
  camera->Distance = 99;
  // The followed x of 500 is held at 100 and the distance of 99 at 32, hence 32 * cos 30 = 27.713
  // back and 32 * sin 30 = 16 up. At rotation 90 the camera looks along +x, so it stands on the -x
  // side.
  RunFrames();
  EXPECT_THAT(node->Position(), IsNear({100 - 27.713f, 16, 2}));

  camera->Tilt = 90;
  camera->GetTerrainHeight = [](float, float) { return 50.f; };
  // Tilt stops at 85, and the camera is kept 1 above the terrain height of 50.
  RunFrames();
  EXPECT_EQ(camera->Tilt, 85);
  EXPECT_FLOAT_EQ(node->Position().y, 51);

  // The look-at node belongs to the camera, so it must go when the camera's node is destroyed.
  const auto target = camera->CameraTarget();
  node->Destroy();
  RunFrames(2);
  EXPECT_FALSE(target);
}

TEST_F(BattleCamera, AFreeCameraMovesAlongItsOwnAxesOnTheGround) {
  Start();
  AddWall({0, 1, 0}, {50, 2, 50});
  camera->TerrainHeightViaPhysics = true;
  camera->LookAtHeightOffset = 1;
  camera->Rotation = 90;
  camera->JumpTo(Vec3(1, 0, 1), true);
  // At rotation 90 forward is +x, so the 4 takes x from 1 to 5. The upward 7 is lost, because the
  // height comes from the ground: wall top 2 plus offset 1 is 3.
  camera->AddToPosition(0, 7, 4);
  RunFrames(3);
  EXPECT_THAT(camera->LookAt, IsNear({5, 3, 1}));
}

TEST_F(BattleCamera, EasesTogetherOrChannelByChannel) {
  Start();
  // In this mode a channel eases only if its own flag is set. Distance covers 30 / 60 = half of
  // the gap from 10 to 20 in one frame, while rotation has no flag and jumps.
  camera->IsAloneSmooth = camera->DistanceSmooth = true;
  camera->ZoomDampening = 30;
  camera->Distance = 20;
  camera->Rotation = 40;
  RunFrames();
  EXPECT_NEAR(Range(), 15, 1e-3);
  EXPECT_NEAR(Yaw(), 40, 1e-2);

  int arrivals = 0;
  camera->IsAloneSmooth = false;
  camera->Smoothing = true;
  camera->Rotation = 100;
  camera->SmoothEndCall = [&] { ++arrivals; };
  // With common easing the rotation makes 5 / 60 of its 60 degrees in a frame, from 40 to 45. The
  // callback waits for the arrival and must not repeat in later frames.
  RunFrames();
  EXPECT_NEAR(Yaw(), 45, 1e-2);
  EXPECT_EQ(arrivals, 0);
  RunSeconds(4);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(BattleCamera, FollowsBehindTheShortWayRound) {
  Start();
  camera->Rotation = 350;
  RunFrames();
  follow->SetEulerAngles({0, 10, 0});
  camera->Smoothing = camera->IsSmoothFollowBehind = true;
  // From -10 to 10 the short way passes through 0, so the yaw stays within 10 all along; the long
  // way would go through 180 and fail at once.
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    ASSERT_LE(std::abs(Yaw()), 10.01f);
  }
  EXPECT_NEAR(Yaw(), 10, 0.05);
  // Front is the opposite of behind: 10 - 180 = -170.
  EXPECT_NEAR(camera->ForceFollowFront(), -170, 0.01);
}

TEST_F(BattleCamera, TurnsPastAnObstacleTheNearerWay) {
  Start(R"(, {"type": "CameraRaycast"})");
  // Its near face is at z = -4 and ends at x = -4 and x = 4, so both ways are free from 45 degrees on.
  AddWall({0, 0, -5}, {8, 30, 2});
  // At rotation 0 both ways are equally far and the positive one is taken. From -5 the way to -45
  // is 40 degrees and the other 50, so the second search turns back across zero.
  RunFrames();
  EXPECT_NEAR(camera->Rotation, 45.05, 0.1);
  EXPECT_NEAR(Yaw(), camera->Rotation, 1e-2);

  camera->Rotation = -5;
  RunFrames();
  EXPECT_NEAR(camera->Rotation, -45.05, 0.1);
}

TEST_F(BattleCamera, FindsAWayOutThatLiesStraightOpposite) {
  Start(R"(, {"type": "CameraRaycast"})");
  // A roof with a slit along +z, a tenth of a degree wide where the ray passes through it.
  for (const float side : {-1.f, 1.f}) AddWall({side * 50.004f, 3, 0}, {100, 1, 100});
  // Closes the -z half of the slit. What is left is the camera's place at +z, a half turn away, so
  // the search has to try exactly 180 or it finds nothing.
  AddWall({0, 3, -25}, {1, 1, 50});
  RunFrames();
  EXPECT_NEAR(camera->Rotation, 180, 0.01);
}

TEST_F(BattleCamera, IsPlacedAtOnceAndPulledInFrontOfAWall) {
  Start();
  camera->Smoothing = true;
  camera->Distance = 20;
  follow->SetPosition({3, 0, 0});
  // Easing is on, yet the full pose for distance 20 must be reached without running a frame: 10 up
  // and 17.321 back.
  camera->PlaceAtOnce();
  EXPECT_THAT(node->Position(), IsNear({3, 10, -17.321f}));

  // The sphere of radius 1 touches its underside at height 5, 10 along the way.
  AddWall({0, 7, 0}, {100, 2, 100});
  // Finds the free distance, which UpdateCamera then applies; the expected 9.9 stays 0.1 short of
  // the contact at 10.
  camera->EnsureTargetIsVisible();
  camera->UpdateCamera();
  EXPECT_NEAR(Range(), 9.9, 0.01);
}

TEST_F(BattleCamera, KeepsItsRotationWhenNoWayIsFree) {
  Start(R"(, {"type": "CameraRaycast"})");
  // An unbroken roof between heights 2.5 and 3.5 crosses the tilted line of sight at every
  // rotation, so the search must end and leave the pose as it was.
  AddWall({0, 3, 0}, {100, 1, 100});
  RunFrames();
  EXPECT_EQ(camera->Rotation, 0);
  EXPECT_THAT(node->Position(), IsNear({0, 5, -8.66f}));
}

TEST_F(BattleCamera, AShakeRunsOutUnlessItIsPausedStoppedOrReplaced) {
  Start();
  camera->Smoothing = true;
  Shake(R"("shakeCurve": [[0, 0], [1, 1]], "delay": 0.5, "duration": 2, "IsNormalized": true, "zhenfu": 4)");
  // Dropped, because a shake is already running and this one is not forced; otherwise its 99 would
  // show in the heights below.
  Shake(R"("shakeCurve": [[0, 99]], "duration": 9)");
  EXPECT_FALSE(camera->Smoothing);
  RunFrames(29);
  EXPECT_EQ(follow->Position().y, 0);
  // Frame 90 is 1.5 s, or 1 s after the delay. A normalized curve is read at 1 / 2 = 0.5 of its
  // length and multiplied by 4, which gives 2.
  RunFrames(61);
  EXPECT_NEAR(follow->Position().y, 2, 1e-3);

  follow->Get<BrenvoShakeAnim>()->PauseShake();
  RunSeconds(5);
  follow->Get<BrenvoShakeAnim>()->ResumeShake();
  EXPECT_NEAR(follow->Position().y, 2, 1e-3);
  // A shake that runs out leaves the node at its last offset of 4, and the next shake counts from
  // there.
  RunSeconds(2);
  EXPECT_EQ(follow->Position().y, 4);
  EXPECT_FALSE(follow->Get<platform::NavAgent>()->IsEnabled()) << "only the fight gives the agent back";

  Shake(R"("shakeCurve": [[0, 99]], "duration": 9)");
  // The forced shake replaces the running one, so the height is 4 + 1 and not 4 + 99. StopShake,
  // unlike running out, takes the node back to 4.
  Shake(R"("shakeCurve": [[0, 1]], "duration": 9, "IsForcePlay": true)");
  RunFrames();
  EXPECT_EQ(follow->Position().y, 5);
  follow->Get<BrenvoShakeAnim>()->StopShake();
  RunFrames();
  EXPECT_EQ(follow->Position().y, 4);
}

TEST_F(BattleCamera, APresetMovesTheFollowedNodeOnlyWhenAsked) {
  Start();
  RtsCameraInfo preset, readBack;
  preset.UpdateRtsCameraInfo("True|False|True|3,0,4;0,0,0;1,1,1;7|1|False|20|2|True|12|3|False|50|4|");

  Debugger::useLog = true;
  // Without a follow helper the call logs and returns before it touches the camera, so the
  // distance is still 10.
  setRtsCameraValue(preset, *camera, nullptr, true);
  EXPECT_EQ(Logged("FollowTarget is NULL!"), 1);
  EXPECT_EQ(camera->Distance, 10);

  // False leaves the followed node in place but still applies the rest, including the agent's
  // speed of 7 from the end of the semicolon group.
  setRtsCameraValue(preset, *camera, false);
  EXPECT_EQ(follow->Position(), Vec3());
  EXPECT_EQ(follow->Get<platform::NavAgent>()->Speed(), 7);

  setRtsCameraValue(preset, *camera, true);
  // Reading the camera back must give the same preset, which covers its fields in both directions.
  UpdateRtsCameraInfo(readBack, *camera);
  EXPECT_EQ(readBack, preset);
}

TEST_F(BattleCamera, AStepChangesOnlyTheGroupsThatItFixes) {
  Start();
  camera->Rotation = 300;
  CameraToolInfo step;
  step.IsAloneSmooth = step.FixLookAt = step.FixRotation = step.RotationSmooth = step.Relative = true;
  step.Rotation = 90;
  step.MoveDampening = 1;
  // Relative adds the step to the current rotation without wrapping: 300 + 90 = 390. Distance
  // keeps its 10 because its group is not fixed.
  setRtsInfo(step, *camera, false);
  EXPECT_EQ(camera->Rotation, 390);
  EXPECT_TRUE(camera->IsAloneSmooth && camera->RotationSmooth);
  EXPECT_EQ(camera->Distance, 10);
  EXPECT_EQ(camera->MoveDampening, 5) << "the look-at group has no pose";

  step.setEditorTargetPosInfo({{step.PosEnmu, PosInfo(Vec3(1, 0, 2))}});
  // With a pose for the step's key the node moves too. True takes the rotation relative to the
  // node's front, -180 for a yaw of 0, and switches easing off although the step asks for it.
  setRtsInfo(step, *camera, true);
  EXPECT_EQ(follow->Position(), Vec3(1, 0, 2));
  EXPECT_NEAR(camera->Rotation, -180 + 90, 0.01);
  EXPECT_FALSE(camera->IsAloneSmooth || camera->RotationSmooth);
}

TEST_F(BattleCamera, TheToolPlaysOneStepAFrameAfterItsDelay) {
  Start(R"(, {"type": "CameraTool", "rts": ".", "CameraInfoList": [null,
    {"delayTime": 1, "FixTilt": true, "Tilt": 50}, {"delayTime": 0, "FixTilt": true, "Tilt": 60}]})");
  RunSeconds(0.9f);
  EXPECT_EQ(camera->Tilt, 30);
  // Stops in the very frame of the first step, so the single frame after it shows that a step with
  // no delay still waits for the next frame. The null entry in the list is passed over.
  ASSERT_TRUE(RunUntil([&] { return camera->Tilt == 50; }, 0.2f));
  RunFrames();
  EXPECT_EQ(camera->Tilt, 60);
}

constexpr char kGestures[] =
    R"(, {"type": "TouchCameraEffect", "AllowZoom": true, "AllowRotate": true, "AllowTilt": true})";

TEST_F(BattleCamera, ADragTurnsAndTiltsUnlessItBeganOverTheInterface) {
  Start(kGestures);
  Show(R"({"components": [{"type": "Widget"}, {"type": "BoxCollider", "size": [100, 100, 0]}]})");
  RunFrames();
  finger.Drag(At(0, 0), {200, 0});
  EXPECT_EQ(camera->Rotation, 0);

  finger.Press(At(0, 200));
  // The path ends over the widget, but the place of the press decides. Rotation gains 0.3 degrees
  // a pixel, so 100 pixels make 30. Each of the 20 steps drops 10 pixels and tilts by 3: 30, 33,
  // 36, 39, then 42, after which tilting stops.
  finger.MoveBy({100, -200}, 20);
  EXPECT_NEAR(camera->Rotation, 30, 1e-3);
  EXPECT_NEAR(camera->Tilt, 42, 1e-3) << "the step that passes 40 is the last";

  node->Get<TouchCameraEffect>()->SetIsLock3DEvent(true);
  finger.MoveBy({100, 0});
  EXPECT_NEAR(camera->Rotation, 30, 1e-3);
}

TEST_F(BattleCamera, APinchZoomsByItsOwnMovementAndSoDoesADesktopsWheel) {
  Start(kGestures);
  Finger second(*this, 1);
  finger.Press({100, 100});
  second.Press({300, 100});
  second.MoveBy({-100, 0});
  // The fingers close in by 100 pixels, which adds 100 / 60 * 3 = 5 to the distance; the wheel
  // later takes off 0.3 per unit turned.
  EXPECT_NEAR(camera->Distance, 10 + 100 * kFrame * 3, 1e-3);
  second.Release();
  finger.Release();

  platform::Device::SetKind(platform::PlatformKind::WindowsPlayer);
  InputFeed::TurnWheel(10);
  RunFrames();
  EXPECT_NEAR(camera->Distance, 15 - 3, 1e-3);
}

TEST_F(BattleCamera, APressMakesItFollowTheNode) {
  Start();
  Node& pressed = Show(R"({"components": [{"type": "Widget"}, {"type": "FollowOnClick"},
                                          {"type": "BoxCollider", "size": [100, 100, 0]}]})");
  RunFrames();
  Tap(pressed);
  EXPECT_EQ(camera->FollowTarget(), Handle<Node>(pressed));
}

TEST_F(BattleCamera, AWatchedNodeIsRedOutsideTheViewAndBehindTheCamera) {
  Start();
  Node& watched = Build(R"({"components": [{"type": "MeshRenderer", "mesh": "cube"},
                               {"type": "CameraViewCheck", "gameObjectView": false}]})");
  // The last place lies on the line from the origin through the camera but behind it, so a check
  // that ignored depth would take it for the middle of the view.
  const std::pair<Vec3, bool> cases[] = {
      {{0, 0, 0}, true}, {{9, 0, 0}, false}, {node->Position() * 3.f, false}};
  for (const auto& [position, isSeen] : cases) {
    watched.SetPosition(position);
    RunFrames();
    EXPECT_EQ(watched.Get<CameraViewCheck>()->isCanLook, isSeen);
    EXPECT_EQ(watched.Get<CameraViewCheck>()->gameObjectView, isSeen);
    EXPECT_EQ(watched.Get<platform::Renderer>()->SharedMaterial()->MainColor().g, isSeen ? 1 : 0);
  }
}

TEST_F(BattleCamera, AWatchedNodeDrawsTheEdgesOfItsBoxInRed) {
  Start();
  Node& watched = Build(R"({"position": [1, 2, 3], "components": [{"type": "BoxCollider", "size": [1, 2, 3]},
                                                                {"type": "CameraViewCheck"}]})");
  RunFrames();
  watched.Get<CameraViewCheck>()->BoundsDrawRay();
  std::set<std::pair<std::array<float, 3>, std::array<float, 3>>> edges;
  for (const auto& [from, to, color] : platform::DebugLines::ThisFrame()) {
    EXPECT_EQ(color, Color(1, 0, 0));
    // Dividing by the size gives every corner the form of plus or minus 1: the corner (2, 4, 6)
    // becomes (1, 1, 1), and an edge is 2 long.
    const Vec3 a = (from - watched.Position()) / Vec3(1, 2, 3), b = (to - watched.Position()) / Vec3(1, 2, 3);
    EXPECT_THAT(glm::abs(a), IsNear(platform::kOne));
    EXPECT_THAT(glm::abs(b), IsNear(platform::kOne));
    EXPECT_NEAR(glm::distance(a, b), 2, 1e-4) << "along one axis";
    // Sorting the two ends makes an edge the same whichever way it was drawn, so a repeated edge
    // cannot help to reach 12.
    edges.insert(std::minmax(std::array{a.x, a.y, a.z}, std::array{b.x, b.y, b.z}));
  }
  EXPECT_EQ(edges.size(), 12u);
}

TEST_F(BattleCamera, HelpersFitTheScreenAndCopyThePose) {
  Start(R"(, {"type": "AutoCamera", "sourceWidth": 576, "sourceHeight": 2048})");
  Node& twin = Build(R"({"components": [{"type": "CameraTongBu"}]})");
  Node& shifted = Build(R"({"components": [{"type": "CameraTransTool"}]})");
  RunFrames();
  EXPECT_THAT(shifted.LocalPosition(), IsNear({0.2f, 0.1f, 0.4f}));
  EXPECT_FLOAT_EQ(node->Get<platform::Camera>()->FieldOfView(), 30);
  EXPECT_THAT(twin.Position(), IsNear(node->Position()));
  EXPECT_THAT(twin.Forward(), IsNear(node->Forward()));
}

TEST_F(BattleCamera, DrawsNothingWhileASingleCameraLives) {
  Start();
  Common::uiManager = Node::Create("pages").Add<Corvane::UIManager>();
  Common::uiManager->SetEnabled(false);
  // A reference into the camera, so the later checks see what the helper writes there.
  platform::LayerMask& mask = node->Get<platform::Camera>()->cullingMask;
  mask = 1;
  Node& single = Build(R"({"components": [{"type": "SingleCamera"}]})");
  RunFrames();
  EXPECT_EQ(mask, 0);
  // The old mask must be back at once, with no frame in between.
  single.DestroyNow();
  EXPECT_EQ(mask, 1);
}

using ShakeInAFight = Skirmish;

TEST_F(ShakeInAFight, GivesTheAgentBackWhenItRunsOut) {
  AddAttacker();
  AddDefender();
  // The agent has to be on the fight's follow target before the shake starts, since that is the
  // node the shake takes over.
  const auto& agent = Battle().followTarget->Add<platform::NavAgent>();
  Battle().mainCamera->GetNode().SetTag("MainCamera");
  Build(R"({"components": [{"type": "BrenvoShakeEvent", "duration": 0.5}]})");
  RunSeconds(0.4f);
  EXPECT_FALSE(agent.IsEnabled());
  RunSeconds(0.2f);
  EXPECT_TRUE(agent.IsEnabled());
}

}  // namespace
