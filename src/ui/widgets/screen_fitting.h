#pragma once

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

namespace platform {
class Camera;
}

/// FitLiuHai leaves a strip free at the top of a very tall screen, for its notch.
NAMED_ENUM(FitEnum, FitLiuHai, FullScreen);

/// When created, gives its node's widget, added when missing, the screen's height in design units.
class UIContentFit : public Component {
 public:
  /// The tallest shape, height over width, that has no notch. The tallest screens raise it for the run.
  static float MAX_ROTE;

  /// The screen's height over its width.
  static float GetRote();

  void DeclareFields(Fields& fields) override;
  void OnCreated() override;

  float sourceHeight = 1024, sourceWidth = 576;
  FitEnum fitType = FitEnum::FitLiuHai;
};

/// What becomes of c, which says how many times taller the screen's shape is than the design's. Both uses it
/// as it is, Small only above 1, Big only below 1, Custom within 0.9..1.1. Confine1fBig uses 2 - c above 1.
NAMED_ENUM(ScaleType, Both, Small, Big, Custom, Confine1fBig);

/// When it starts, scales its node by c.
class AutoScale : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;

  float sourceHeight = 1024, sourceWidth = 576;
  ScaleType scleType = ScaleType::Both;
};

/// Horizontal stretches x and z.
NAMED_ENUM(StretchStyle, Horizontal, Vertical);

/// When created, stretches its node by c. Confine1fBig does nothing here.
class AutoStretch : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCreated() override;

  float sourceHeight = 576, sourceWidth = 1024;
  ScaleType scaleType = ScaleType::Both;
  StretchStyle stretchStyle = StretchStyle::Horizontal;
};

/// Keeps its node's sprite renderer filling a camera's view, drawn before the interface.
class SpriteFull : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;

  /// The node's local z, and how far from the camera it is taken to be.
  float distance = 1;
  /// The main camera when none is given.
  Handle<platform::Camera> camera;
};
