#pragma once

#include "foundation/engine_types.h"

class RtsCamera;

/// Gives its node the pose of the camera that was the main one when it started.
class CameraTongBu final : public Component {
 public:
  void OnStarted() override;
  void OnFrameStep() override;

 private:
  Handle<Node> mainCam;
};

/// Puts its node at the local position that suits the screen's aspect ratio.
class CameraTransTool final : public Component {
 public:
  void OnStarted() override;
};

/// Widens the camera's field of view on a screen that is narrower than the one it was set for.
class AutoCamera final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;

  float sourceWidth = 1024, sourceHeight = 576;
};

/// While it lives, only the cameras that see the commander-skill layer draw anything.
class SingleCamera final : public Component {
 public:
  void OnStarted() override;
  void OnDestroyed() override;
};

/// Pairs a camera with a point; it does nothing itself.
class RtsCameraUpdater final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  Vec3 target_pos;
  Handle<RtsCamera> rts;
};

/// Switches itself off on a node without an RtsCamera, and does nothing else.
class RtsEffectsUpdater final : public Component {
 public:
  void OnStarted() override;
};
