#pragma once

#include "platform/render/camera.h"
#include "platform/widgets/events/event_camera.h"
#include "support/platform/engine_test.h"

/// Gestures on the screen of a running engine, through the same door as the window's. Points are screen
/// pixels from the bottom left. Each call runs the frames in which its events are delivered.
class Finger {
 public:
  explicit Finger(EngineTest& test, int id = 0) : test_(test), id_(id) {}

  void Press(platform::Vec2 point);
  /// In equal steps, one a frame.
  void MoveBy(platform::Vec2 offset, int frames = 1);
  void Release();

  void Tap(platform::Vec2 point);
  /// Rests before it lets go, so that next to no momentum is left.
  void Drag(platform::Vec2 from, platform::Vec2 offset);
  /// Lets go in full movement.
  void Flick(platform::Vec2 from, platform::Vec2 offset);

 private:
  EngineTest& test_;
  int id_;
  platform::Vec2 position_;
};

/// Where the middle of the node's widget, or else the node, shows through the first event camera that
/// sees its layer.
platform::Vec2 ScreenPointOf(platform::Handle<platform::Node> node);

/// An engine with a root and an event camera on the layer "UI". One interface unit is one pixel, and the
/// root is the middle of the screen. The asset "ui.atlas" has the plain 16 x 16 sprites "white", "red",
/// "green" and "blue", and "frame", which is white with a red border of 4.
class WidgetTest : public EngineTest {
 public:
  WidgetTest();

  /// Builds a tree from JSON under the root, on its layer. It starts in the next frame.
  platform::Node& Show(std::string_view json);

  void Tap(platform::Handle<platform::Node> node) { finger.Tap(ScreenPointOf(node)); }
  void Drag(platform::Handle<platform::Node> node, platform::Vec2 offset) {
    finger.Drag(ScreenPointOf(node), offset);
  }
  /// The screen point of a position under the root.
  platform::Vec2 At(float x, float y) const;

  platform::Handle<platform::Node> root;
  platform::Handle<platform::EventCamera> eventCamera;
  Finger finger{*this};

 private:
  int shown_ = 0;
};
