/*
 * Drives an NHUDText with one usable number style through its waits, its arc, its pool and its
 * error cases. The fixture builds the style as a template, gives it to a HUD and runs one frame;
 * each test then calls Add and checks the number's node after a counted time. Frames last 1/60 s,
 * and every expected place or moment follows from the style's fields.
 */
#include "battle/presentation/head_bar/head_bar_components.h"
#include "battle/presentation/head_bar/nhud_text.h"
#include "battle/presentation/head_bar/number_style.h"
#include "foundation/debugger.h"
#include "platform/core/random.h"
#include "platform/widgets/label.h"
#include "support/platform/allocations.h"
#include "support/platform/near.h"
#include "support/platform/widget_test.h"

namespace {

class FloatingNumbers : public WidgetTest {
 public:
  FloatingNumbers() {
    RegisterHeadBarComponents();
    style =
        BuildTemplate("style", R"({"components": [{"type": "Label"}, {"type": "HudTextItem", "mLabel": "."},
      {"type": "NHUDAnimItem", "delay": 0.5, "adddelay": 0.1, "pwxtime": 1,
       "scaleCurve_X": [[0, 0], [2, 4]], "scaleCurve_Y": [[0, 1]], "alphaCurve": [[0, 1], [2, 0]],
       "Random_Y_Min": 80, "Random_Y_Max": 80, "Random_X_Min": 50, "Random_X_Max": 50}]})")
            .Get<NHUDAnimItem>();
    // Index 0 is the style and index 1 is deliberately null, so both a usable and a missing style
    // can be asked for.
    hud = Show(R"({"components": [{"type": "NHUDText", "battleFonts": ["@style", null]}]})").Get<NHUDText>();
    RunFrames();
  }

  Node& Number(int index) const { return hud->GetNode().Child(index); }
  /// Whichever side the arc went to.
  Vec3 PlaceOf(int index) const { return glm::abs(Number(index).LocalPosition()); }

  Handle<NHUDAnimItem> style;
  Handle<NHUDText> hud;
};

TEST_F(FloatingNumbers, WaitRiseAlongTheArcAndGoWithTheirLongestCurve) {
  hud->Add("120", 0);
  const auto label = Number(0).Get<platform::Label>();
  EXPECT_EQ(label->Text(), "120");
  RunFrames(29);
  EXPECT_EQ(Number(0).LocalScale(), Vec3(0.001f));

  // Frame 60 is 0.5 s after the 0.5 s delay: the arc peaks at 0.4 of its width (20 of 50), the
  // scale curve gives 4 * 0.5 / 2 = 1 and alpha 1 - 0.5 / 2 = 0.75.
  RunFrames(31);
  EXPECT_THAT(PlaceOf(0), IsNear({20, 80, 0}, 0.01f));
  EXPECT_THAT(Number(0).LocalScale(), IsNear({1, 1, 1}));
  EXPECT_NEAR(label->Alpha(), 0.75, 1e-3);

  // The 2 s curves outlast the arc, so the number goes at 0.5 + 2 = 2.5 s, between frames 148 and
  // 151.
  RunFrames(88);
  EXPECT_THAT(PlaceOf(0), IsNear({50, 0, 0}, 3.5f));
  EXPECT_TRUE(hud->isVisible());
  RunFrames(3);
  EXPECT_FALSE(hud->isVisible() || Number(0).IsActiveSelf());
}

TEST_F(FloatingNumbers, DrawHeightWidthAndSideInThatOrder) {
  style->Random_Y_Min = style->Random_X_Min = 0;
  // A copy of the generator replays the same draws, so the order must match; the last line shows
  // that nothing else was drawn.
  platform::RandomSource twin = platform::Random();
  const float height = twin.Range(0.f, 80.f), width = twin.Range(0.f, 50.f);
  const float side = twin.Range(0, 100) < 50 ? 1 : -1;
  hud->Add("1", 0);
  RunFrames(60);
  EXPECT_THAT(Number(0).LocalPosition(), IsNear({0.4f * side * width, height, 0}, 0.01f));
  EXPECT_EQ(platform::Random().Next(), twin.Next());
}

TEST_F(FloatingNumbers, HoldAtThePeakEachTimeTheyAreUsed) {
  style->high_wait_time = 1;
  for (int use = 0; use < 2; ++use) {
    hud->Add("1", 0);
    // The peak comes at 1 s and holds until 2 s, so 1.9 s is still on it and 2.4 s is well into
    // the fall.
    RunSeconds(1.9f);
    EXPECT_NEAR(PlaceOf(0).y, 80, 1);
    RunSeconds(0.5f);
    EXPECT_LT(PlaceOf(0).y, 40);
    hud->HideAll();
  }
  EXPECT_EQ(hud->GetNode().ChildCount(), 1);
  EXPECT_EQ(hud->counter, 1);
}

TEST_F(FloatingNumbers, QueueUpBehindAtMostTenOthers) {
  for (int number = 0; number < 13; ++number) hud->Add("1", 0);
  // Number 9 starts at 0.5 + 9 * 0.1 = 1.4 s and number 10 at 1.5 s; number 12 shares that start
  // because the wait stops growing at ten.
  RunSeconds(1.45f);
  EXPECT_GT(PlaceOf(9).y, 0);
  EXPECT_EQ(PlaceOf(10).y, 0);
  RunSeconds(0.1f);
  EXPECT_GT(PlaceOf(10).y, 0);
  EXPECT_EQ(PlaceOf(12).y, PlaceOf(10).y);
}

TEST_F(FloatingNumbers, ShowNothingWhileDisabledOrWithoutAStyle) {
  Debugger::useLog = true;
  // Four calls log three times, since the repeated index 1 is reported once.
  for (const int32_t missing : {1, 1, 2, -1}) hud->Add("1", missing);
  EXPECT_FALSE(hud->isVisible());
  EXPECT_EQ(Logged("has no number style"), 3);

  hud->Add("1", 0);
  hud->SetEnabled(false);
  hud->Add("2", 0);
  EXPECT_FALSE(hud->isVisible());
}

TEST_F(FloatingNumbers, MoveAndRunOutWithoutAllocating) {
  const auto showThree = [&] {
    for (int number = 0; number < 3; ++number) hud->Add("1", 0);
  };
  showThree();
  RunFrames(2);
  const auto before = AllocationCount();
  // The third number ends at 0.5 + 0.2 + 2 = 2.7 s, so the counted span covers all three to their
  // end.
  RunSeconds(3);
  const auto after = AllocationCount();
  EXPECT_EQ(after, before);
  EXPECT_FALSE(hud->isVisible());

  showThree();
  EXPECT_EQ(AllocationCount(), after) << "numbers from the pool";
}

}  // namespace
