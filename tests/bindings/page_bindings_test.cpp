/*
 * Runs Lua page scripts and the Util helpers against real pages, nodes and widgets, with touches
 * and time simulated. Callbacks go to a Lua function Hear, which appends each name in angle
 * brackets to one text, so a single comparison checks which calls came, how often and in what
 * order. Most tests show a tree, run a script on it, let frames or seconds pass, then check a list
 * of Lua conditions. Loading, tweens and anchors take effect over time, so the pauses are part of
 * the tests.
 */
#include "bindings/bindings.h"
#include "support/ui/page_test.h"

namespace {

class PageScripts : public PageTest {
 public:
  // Hear accepts a string or something with a name. A plain nil would raise an error inside it, so
  // callers that expect nil pass it through tostring first.
  PageScripts() : PageTest(BindAll) {
    Start({{"resources/ui/badge.template", "{}"}, {"Assets/GameRes/WWEffect/spark.template", "{}"}});
    scripts.Run(R"(
      Util, ui, heard = Corvane.Util, Corvane.UIManager.Instance, ''
      function Hear(what) heard = heard .. '<' .. (type(what) == 'string' and what or what.name) .. '>' end)");
  }

  /// Shows a tree, which the scripts know as `node`.
  Node& ShowAsNode(std::string_view json) {
    // The global node is set again on each call, and the frames run before returning let the new
    // tree settle before scripts or touches use it.
    Node& node = Show(json);
    scripts.Lua().Globals().Set("node", node);
    RunFrames();
    return node;
  }
  // Compares the printed result with "true", so a condition that yields some other value fails
  // even if Lua would count it as true. Conditions run in the order listed.
  void ExpectTrue(std::initializer_list<const char*> conditions) {
    for (const char* condition : conditions) EXPECT_EQ(scripts.Eval(condition), "true") << condition;
  }
};

TEST_F(PageScripts, TouchesOpenStackAndClosePages) {
  // A's button opens B and B's button closes it. B.page is stored in Awake because OnPreShow needs
  // it later for the delayed OnShow.
  scripts.Run(R"(
    A = {Awake = function(page)
      AutoFindWidget.Get(page):setCallBack(function(button)
        Hear(button)
        ui:OpenUI('B', UIFormType.PopUp, UIFormShowMode.ReverseChange, UIFormLucenyType.ImPenetrable, 2, 0)
      end)
    end}
    B = {Awake = function(page)
      B.page = page:GetComponent(PageBehaviour)
      local button = AutoFindWidget.Get(page):GetComponentByNameAndType('Button', 'Node')
      Util.AddClick(button, function() ui:CloseUI() end)
    end}
    function B.OnPreShow() Util.DelayToInvokeDo(function() B.page:OnShow() end, 0.1) end
    ui:OpenUI('A', 0, 0, 0, 0, 0))");
  // The half second lets a page that was just opened load and finish its delayed OnShow before its
  // button is looked up.
  const auto tapButtonOf = [&](const char* page) {
    RunSeconds(0.5f);
    Tap(Page(page)->GetNode().Find("Button"));
  };
  tapButtonOf("A");
  // B is open by now, so this second tap must not reach A's button: heard keeps one entry and the
  // list of open pages stays at AB.
  tapButtonOf("A");
  ExpectTrue({"heard == '<Button>'", "table.concat(ui.Open_UI_Name_List) == 'AB'", "B.page.MinDepth == 206",
              "B.page.mCacheObj.parent == ui.PopUp_Trans", "B.page.pageModel.IsAlive",
              "ui.UILockCount == 0"});
  tapButtonOf("B");
  // With B closed, A's button answers again and heard gains its second entry.
  tapButtonOf("A");
  ExpectTrue({"heard == '<Button><Button>'"});
}

TEST_F(PageScripts, SoundServiceTakesEachFormOfItsCalls) {
  scripts.Run(R"(
    audio = AudioManager.Instance
    audio:PlayBackgroundMusic('none', 'music')
    audio:PlayOneShotMusic('none', 'ui')
    audio:PlayOneShotMusic('none', 'ui', 0.25, 1)
    ducked = audio.Background.volume
    audio:getAudioClip('none', function(clip) Hear(tostring(clip)) end))");
  RunSeconds(0.5f);
  // The four-argument call lowers the background volume to 0.25 at once, and it is back at 1 after
  // the half second. The clip does not exist, so its callback receives nil, yet isPlayBGM is still
  // true.
  ExpectTrue({"ducked == 0.25", "audio.Background.volume == 1", "heard == '<nil>'", "audio.isPlayBGM"});
}

TEST_F(PageScripts, ColourTexts) {
  // Hex 80 is 128, hence the alpha of 128 / 255. A text of the wrong length gives a colour whose
  // green is 1 instead of an error. The two Chinese characters take six bytes in UTF-8, so the
  // length must be counted in characters for them to be refused.
  ExpectTrue({"math.abs(Util.ParseStrToColor('FF000080').a - 128 / 255) < 1e-6",
              "Util.ParseStrToColor('FFFFF').g == 1", "Util.ParseStrToColor('红色').g == 1",
              "Util.JustIsColorStr('00ff00')", "not Util.JustIsColorStr('GG0000')",
              "not Util.JustIsColorStr(nil)"});
  EXPECT_EQ(Logged("字符串格式不正确！FFFFF"), 1);
  // Six characters is an accepted length, so here the bad digits raise an error rather than giving
  // the fallback colour.
  EXPECT_THAT(scripts.ErrorOf("Util.ParseStrToColor('GG0000')"), testing::HasSubstr("hexadecimal"));
}

TEST_F(PageScripts, FindAndMakeNodesAndComponents) {
  ShowAsNode(R"({"children": [{"name": "a", "components": [{"type": "Label", "text": "old"}]},
                              {"name": "b", "active": false}]})");
  scripts.Run(R"(
    a, tree = Util.Child(node, 'a'), {}
    Util.GetTransformsInChildren(node, tree)
    Util.GetTransformsInChildren(node, nil)
    Util.SetObjectLayer(node, 'NoSee')
    Util.LoadUIEffectPrefab('spark', Hear))");
  RunSeconds(0.5f);
  // The order matters: Util.Add replaces the Label and clears its text, so the checks for 'old'
  // come first. The tree list holds the root and a but not the inactive b, whereas the layer
  // change reaches b as well.
  ExpectTrue({"#tree == 2 and tree[2] == a", "Util.Peer(a, 'b').layer == 20", "heard == '<spark>'",
              "Util.Get(node, 'a', Widget).text == 'old'", "Util.Get(node, 'none', Label) == nil",
              "Util.Get(Util.GetOrAddComponent(a, Label), '../a', Label).text == 'old'",
              "Util.Add(a, Label).text == '' and #a:GetComponents(Label) == 1",
              "Util.AddComponent(a, '', 'Label') == a:GetComponent(Label)",
              "Util.AddComponent(a, '', 'None') == nil and not pcall(Util.AddComponent, a, 'Game', 'None')",
              "Util.LoadPrefab('ui/badge').isTemplate", "Util.AddItemToParent(node, 'none') == nil",
              "not pcall(Util.Child, nil, 'a')"});
  // Removal is deferred: childCount is still 2 right after ClearChild and drops to 0 once frames
  // have run.
  scripts.Run("Util.ClearChild(node) before = node.childCount");
  RunFrames();
  ExpectTrue({"before == 2 and node.childCount == 0"});
}

TEST_F(PageScripts, TweenCallbacksRunOnce) {
  Node& node = ShowAsNode(R"({"name": "box", "components": [{"type": "Widget"}]})");
  scripts.Run(R"(
    Util.AddTweenPosition(node, Vec3(9, 0, 0), Vec3(5, 0, 0), 0.1, Hear, 'moved')
    Util.AddTweenAlpha(node, 1, 0.5, 0.1, 0.1, Hear, node))");
  RunSeconds(0.3f);
  EXPECT_EQ(node.LocalPosition().x, 5);
  // The second position tween has no callback, so one left over from the first would show up as
  // another '<moved>'. The alpha tween's last argument, 2, holds it at its starting 0.25 beyond
  // the 0.35 seconds that follow.
  scripts.Run(R"(
    Util.AddTweenPosition(node, Vec3(5, 0, 0), Vec3(7, 0, 0), 0.1)
    Util.AddTweenAlpha(node, 0.25, 1, 0.1, Hear, 'never', 2)
    Util.AddTweenScale(node, Vec3(1, 1, 1), Vec3(2, 2, 2), 0.1)
    Util.AddTweenScale(node, Vec3(1, 1, 1), Vec3(2, 2, 2), 0.1, Hear, 'grown'))");
  RunSeconds(0.35f);
  scripts.Run("Util.DisableTweenAlpha(node)");
  RunFrames();
  // Each AddTweenScale call adds its own ScaleTween, hence two of them, while only the second
  // reports 'grown'.
  ExpectTrue({"heard == '<moved><box><grown>'", "#node:GetComponents(ScaleTween) == 2",
              "node:GetComponent(Widget).alpha == 0.25"});
}

TEST_F(PageScripts, PopupListReportsItsFirstChoiceAndEachLaterOne) {
  Node& list = ShowAsNode(R"({"components": [
    {"type": "Label", "overflow": "ClampContent", "size": [100, 40]}, {"type": "BoxCollider"}, {"type": "PopupList"}]})");
  // The first choice reported is 'one', not the number 7 that leads the table, and the report
  // comes without a touch.
  scripts.Run("Util.InitUIPopupList(node, {7, 'one', 'two'}, Hear)");
  Tap(list);
  RunFrames();
  finger.Tap(At(0, -120));
  // Passing an empty table here changes neither the chosen value nor what has been heard.
  scripts.Run("Util.SetUIPopupItem(node, {}, '')");
  ExpectTrue({"heard == '<one><two>'", "node:GetComponent(PopupList).value == 'two'"});
}

TEST_F(PageScripts, GreyedButtonTakesNoTouches) {
  Node& button = ShowAsNode(R"({"name": "buy", "components": [
    {"type": "Sprite", "atlas": "ui.atlas", "sprite": "red"}, {"type": "BoxCollider"}]})");
  // The callback is set once, before greying. The tap after re-enabling reaches the same callback,
  // so greying blocks touches without removing it.
  scripts.Run("AutoFindWidget.Get(node):setCallBack(Hear) Util.SetCustomButtonEnable(node, false)");
  Tap(button);
  ExpectTrue({"heard == ''", "AutoFindWidget.Get(node):GetAllComponents().buy_Sprite.IsGray"});
  scripts.Run("Util.SetCustomButtonEnable(node, true)");
  Tap(button);
  ExpectTrue({"heard == '<buy>'"});
}

TEST_F(PageScripts, LayoutHelpersReachTheirWidgets) {
  ShowAsNode(R"({"components": [{"type": "Panel", "depth": 7}], "children": [
    {"name": "inner", "components": [{"type": "Panel"}]},
    {"name": "frame", "components": [{"type": "Widget", "size": [200, 100]}]},
    {"name": "fill", "components": [{"type": "Widget"}, {"type": "BoxCollider"}]},
    {"name": "text", "components": [{"type": "Label", "text": "one two three four five six"}]}]})");
  // The height of the text is noted before its width is limited, so the wrapped height can be
  // compared with it.
  scripts.Run(R"(
    frame, fill, text = Util.Child(node, 'frame'), Util.Child(node, 'fill'), Util.Get(node, 'text', Label)
    oneLine = text.height
    Util.SetPanelDepthOnParent(frame, Util.Child(node, 'inner'))
    Util.SetAnchor(fill, frame, 10, 20, -30, -40)
    Util.CheckUILabelWidthResizeHeight(text, 80))");
  RunFrames();
  // The inner panel goes one above the enclosing depth: 7 + 1 = 8. The anchors inset the 200 by
  // 100 frame: 200 - 10 - 30 = 160 wide and 100 - 20 - 40 = 40 high.
  ExpectTrue({"Util.Get(node, 'inner', Panel).depth == 8", "fill:GetComponent(Widget).width == 160",
              "fill:GetComponent(Widget).height == 40", "text.width == 80 and text.height > oneLine",
              "Util.CalculatePrintedSize('one').x > 0", "Util.GetURLOnClick(nil) == ''",
              "not pcall(Util.SetWidgetPivot, fill, 9)"});
}

TEST_F(PageScripts, SortedRenderersNeedAWidgetToFollow) {
  ShowAsNode(R"({"components": [{"type": "Panel"}], "children": [
    {"name": "text", "components": [{"type": "Label", "text": "x"}]},
    {"name": "spark", "components": [{"type": "MeshRenderer"}]}]})");
  // The first three calls lack a target, a node and a widget on the target in turn, and none of
  // them adds a sorter. The last one follows the Label and does.
  scripts.Run(R"(
    text, spark = Util.Child(node, 'text'), Util.Child(node, 'spark')
    Util.AddUISortBehavior(spark, nil, true)
    Util.AddUISortBehavior(nil, text, true)
    Util.AddUISortBehavior(spark, spark, true)
    unsorted = spark:GetComponent(UISortBehavior) == nil
    Util.AddUISortBehavior(spark, text, false))");
  ExpectTrue({"unsorted", "spark:GetComponent(UISortBehavior).AddQueue == false"});
}

TEST_F(PageScripts, PointsGoFromTheInterfaceIntoTheSceneAndBack) {
  scripts.Lua().Globals().Set("flat", eventCamera->GetCamera());
  scripts.Run(R"(
    local deep = Node.New('Eye'):AddComponent(Camera)
    inScene = Util.Change2DPosTo3DPOS(Vec3(0.25, -0.5, 0), 10, flat, deep)
    back = Util.Change3DPosTo2DPOS(inScene, flat, deep))");
  // A z above 9 shows that the depth of 10 was applied. The way back must restore the starting
  // point, with the errors of the three axes summed.
  ExpectTrue({"inScene.z > 9", "math.abs(back.x - 0.25) + math.abs(back.y + 0.5) + math.abs(back.z) < 1e-4"});
}

}  // namespace
