#pragma once

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

namespace platform {
class Widget;
}

/// When to measure, besides at the start.
NAMED_ENUM(MeasureMoment, OnEnable, OnUpdate, OnStart);

/// Gives a widget the size and place of the widgets below `target`. Its node stays too small to see, and the
/// background hidden, until just after the first measurement.
class ClacWidgetBounds : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override { Measure(); }
  void OnFrameStep() override;
  void OnDisabled() override;

  MeasureMoment exeCute = MeasureMoment::OnEnable;
  /// A table on it is laid out before each measurement.
  Handle<Node> target;
  /// The node's own widget when none is given.
  Handle<platform::Widget> widget;
  /// The background; may be left out.
  Handle<platform::Widget> sprite;

 private:
  void Measure();
  void SetShown(bool shown);
  /// Through the application-wide delayed calls.
  void Soon(void (*step)(ClacWidgetBounds&));
};
