#pragma once

#include "foundation/engine_types.h"
#include "support/bridge/script_test.h"

/// Gives the scripts `Send(note, body)`, and builds an interface with the page manager in Common::uiManager.
/// One interface unit is one pixel. Answers the normal layer, which is the middle of the screen.
Node& BuildScriptInterface(ScriptTest& test);
