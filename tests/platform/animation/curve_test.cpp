/*
 * Samples curves and easings at chosen times and compares them with values worked out by hand or
 * with bounds they may not cross.
 */
#include "platform/animation/curve.h"

#include <gtest/gtest.h>

#include "platform/animation/easing.h"

using namespace platform;

TEST(Curves, FollowTheirKeysAndSlopesAndHoldAtTheEnds) {
  // Given out of order: an S from 0 to 4, a straight line down to 2, and a jump to 9.
  const Curve curve({{3, 2}, {3, 9}, {0, 0, 0, 0}, {2, 4, 0, std::nullopt}});
  // At 0.5 the S is a quarter through: 3 * 0.25² - 2 * 0.25³ = 0.15625, times 4 is 0.625. Of the
  // two keys at 3 the one given later wins, so sorting must keep their order.
  const std::pair<float, float> cases[] = {{-1, 0},   {0.5f, 0.625f}, {1, 2}, {2, 4},
                                           {2.5f, 3}, {3, 9},         {50, 9}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  EXPECT_EQ(curve.EndTime(), 3);
  EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Curves, SmoothOnesNeverSwingPastAKey) {
  const Curve curve = Curve::Smooth({{0, 0}, {0.1f, 10}, {2, 10.5f}, {3, 0}});
  // A straight line would already be at 1 here, so the curve has to start gently.
  EXPECT_LT(curve.Evaluate(0.01f), 0.5f);
  for (float time = 0; time < 3; time += 0.01f) {
    EXPECT_GE(curve.Evaluate(time), -1e-5f);
    EXPECT_LE(curve.Evaluate(time), 10.5f);
  }
}

TEST(Easings, RunFromZeroToOneWithoutAJump) {
  for (const EnumEntry& entry : EnumEntries<Easing>()) {
    const auto easing = static_cast<Easing>(entry.value);
    EXPECT_EQ(Ease(easing, -1), 0);
    EXPECT_EQ(Ease(easing, 1), 1);
    for (int i = 1; i <= 1000; ++i) {
      // Steps of 0.001 may differ by 0.006, which allows a slope of about 6 but no jump.
      ASSERT_NEAR(Ease(easing, i / 1000.f), Ease(easing, (i - 1) / 1000.f), 0.006f) << entry.name << " " << i;
    }
  }
  EXPECT_LT(Ease(Easing::EaseIn, 0.5f), 0.5f);
  EXPECT_GT(Ease(Easing::EaseOut, 0.5f), 0.5f);
}
