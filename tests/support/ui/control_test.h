#pragma once

#include "support/platform/near.h"
#include "support/platform/widget_test.h"
#include "ui/ui_components.h"

/// WidgetTest with the game's own widgets.
class ControlTest : public WidgetTest {
 public:
  ControlTest() { RegisterUiComponents(); }
};
