#pragma once

#include "support/bridge/script_test.h"
#include "support/platform/widget_test.h"
#include "support/resources/packed_content.h"
#include "ui/pages/page_behaviour.h"
#include "ui/pages/ui_manager.h"

/// A page manager with real loaders, scripts and touches. The layers are "NoSee" 20, "SystemDialog" 8 and
/// "TMSkill" 12.
class PageTest : public WidgetTest {
 public:
  explicit PageTest(ScriptHost::Bind bind = {});

  /// Packs the files with the common template and the pages "A" to "H", and loads the common template. A
  /// page has a panel of depth 3 and a child "Button" of 100 x 100; that of "A" lies 200 to the left of the
  /// others'. The page "Animated" takes half a second to enter and to leave.
  void Start(ContentFiles files = {});

  /// Waits until the page is in the scene.
  PageBehaviour& Open(const std::string& name, UIFormShowMode mode = UIFormShowMode::Normal,
                      UIFormLucenyType lucency = UIFormLucenyType::Pentrate,
                      UIFormShowType showType = UIFormShowType::AutoShow,
                      UI3dCameraShowType cameraType = UI3dCameraShowType::None);
  /// Shown or not; empty when it is not loaded.
  Handle<PageBehaviour> Page(const std::string& name) const;
  /// Whether a tap on the page's button reaches it.
  bool Answers(const std::string& name);

  ScriptHost scripts;
  Handle<Corvane::UIManager> ui;
};
