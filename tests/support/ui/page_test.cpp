/*
 * Builds page templates as JSON text, packs them and drives the page manager over them. The
 * constructor shows the manager and publishes it in Common. Start comes next, before Open, since
 * it packs the templates, starts the loaders and waits for the common template. Page finds what
 * Open has brought into the scene, and Answers taps it through the event camera.
 */
#include "support/ui/page_test.h"

#include <fmt/core.h>

#include "platform/scene/scene.h"
#include "platform/widgets/events/event_listener.h"
#include "ui/ui_components.h"

namespace {

constexpr char kCommon[] = R"({"layer": "UI", "children": [
  {"name": "grayDialog", "active": false, "components": [{"type": "Panel"}],
   "children": [{"name": "Cover", "components": [{"type": "Widget", "size": [2000, 2000]}, {"type": "BoxCollider"}]}]},
  {"name": "processDialog", "layer": "NoSee",
   "components": [{"type": "Panel"}, {"type": "AlphaTween", "enabled": false, "from": 0, "to": 1, "duration": 0.5}],
   "children": [{"name": "long_Sprite", "components": [{"type": "Rotation", "enabled": false}]}]},
  {"name": "showMsgToast", "children": [{"name": "offset", "components": [
    {"type": "Label"},
    {"type": "BrenvoTweenAnim", "enabled": false, "duration": 1, "scaleCurve": [[0, 0], [0.2, 1]]}]}]}]})";

// Starts with a comma because PageTemplate pastes it right behind the panel. The two tracks fade
// the panel in and out in 0.5 seconds each.
constexpr char kAnimation[] = R"(, {"type": "PageBehaviour"}, {"type": "PageAnimation"},
  {"type": "Animator", "controller": {"name": "page", "states": {
    "empty": {},
    "BattlePauseView": {"tracks": {"Panel.alpha": [[0, 0], [0.5, 1]]}},
    "BattlePauseViewt_Out": {"tracks": {"Panel.alpha": [[0, 1], [0.5, 0]]}}}}})";

// Doubled braces are fmt's way to write single ones. The two bare pairs take moreComponents first
// and buttonX second.
std::string PageTemplate(int buttonX, std::string_view moreComponents = {}) {
  return fmt::format(R"({{"layer": "UI", "components": [{{"type": "Panel", "depth": 3}} {}], "children": [
    {{"name": "Button", "position": [{}, 0, 0], "components": [{{"type": "Widget"}}, {{"type": "BoxCollider"}}]}}]}})",
                     moreComponents, buttonX);
}

}  // namespace

PageTest::PageTest(ScriptHost::Bind bind) : scripts(*this, std::move(bind)) {
  // The component types must be known before Show reads JSON that names them.
  RegisterUiComponents();
  ui = Common::uiManager = Show(R"({"name": "Pages",
    "components": [{"type": "UIManager", "Normal_Trans": "Normal", "Fixed_Trans": "Fixed",
                    "PopUp_Trans": "PopUp", "Sys_Trans": "System"}],
    "children": [{"name": "Normal"}, {"name": "Fixed"}, {"name": "PopUp"}, {"name": "System"}]})")
                               .Get<Corvane::UIManager>();
}

void PageTest::Start(ContentFiles files) {
  const auto add = [&files](const std::string& path, std::string text) {
    files.emplace("Assets/GameRes/BuildRes/UI/" + path + ".template", std::move(text));
  };
  // emplace keeps a caller's settings.json, which must then bring the layers it needs. PackContent
  // in turn finds the key taken and adds no settings of its own.
  files.emplace("settings.json",
                R"({"firstScene": "Start", "layers": {"NoSee": 20, "SystemDialog": 8, "TMSkill": 12}})");
  add("Common/Prefabs/CommonPrefab", kCommon);
  add("Animated", PageTemplate(0, kAnimation));
  for (char name = 'A'; name <= 'H'; ++name) add({name}, PageTemplate(name == 'A' ? -200 : 0));
  PackContent(files);
  StartLoaders();

  bool isLoaded = false;
  ui->LoadCommonPrefabRes([&isLoaded] { isLoaded = true; });
  ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
}

PageBehaviour& PageTest::Open(const std::string& name, UIFormShowMode mode, UIFormLucenyType lucency,
                              UIFormShowType showType, UI3dCameraShowType cameraType) {
  ui->OpenUI(name, UIFormType::Normal, mode, lucency, showType, cameraType);
  EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Page(name)); }, 1));
  return *Page(name);
}

Handle<PageBehaviour> PageTest::Page(const std::string& name) const {
  // Hidden pages count too, so a page that was closed but kept in the scene is still found.
  for (const auto& page : platform::Scenes::FindComponents<PageBehaviour>(platform::Inactive::Include)) {
    if (page->Name() == name) return page;
  }
  return {};
}

bool PageTest::Answers(const std::string& name) {
  const Handle<Node> button = Page(name)->GetNode().Find("Button");
  auto& onClick = platform::EventListener::Get(*button).onClick;
  bool wasClicked = false;
  const platform::ListenerId listener = onClick.Add([&wasClicked](Handle<Node>) { wasClicked = true; });
  RunFrames();
  // The tap goes to the button's place on the screen, not to the button itself, so whatever lies
  // over it can take the tap and the answer is false.
  finger.Tap(eventCamera->GetCamera()->WorldToScreenPoint(button->Position()));
  // The listener refers to the local wasClicked, so it must go before the method returns.
  onClick.Remove(listener);
  return wasClicked;
}
