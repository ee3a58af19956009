/*
 * Binds the native notification sender into Lua, then builds a root, its camera and a normal layer
 * as one tree, and stores the page manager in the global that the return value is read from.
 */
#include "battle/presentation/script_interface.h"

#include "bridge/util/script_calls.h"
#include "foundation/common.h"
#include "platform/lua/binder.h"
#include "ui/pages/ui_manager.h"
#include "ui/ui_components.h"

Node& BuildScriptInterface(ScriptTest& test) {
  test.Lua().Namespace("Hub").Function("Send", &Corvane::Util::SendNotification);
  // The global alias spares scripts the `Hub.` prefix.
  test.Run("Send = Hub.Send");
  RegisterUiComponents();
  Node& root = test.Build(R"({"layer": "UI", "position": [0, 500, 0],
    "components": [{"type": "Root"}, {"type": "UIManager", "uiCamera": "eye", "Normal_Trans": "normal"}],
    "children": [
      {"name": "eye", "layer": "UI", "components": [{"type": "EventCamera"}, {"type": "Camera", "depth": 1,
        "orthographic": true, "orthographicSize": 1, "nearClip": -10, "farClip": 10}]},
      {"name": "normal", "layer": "UI"}]})");
  Common::uiManager = root.Get<Corvane::UIManager>();
  return *Common::uiManager->Normal_Trans;
}
