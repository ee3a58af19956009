/*
 * Checks the core helpers: number conversion and parsing, rotations, random ranges, events, whole
 * files, JSON and the silencing of standard error. The tests share no state; each builds what it
 * needs and compares the result with values worked out by hand. The one that writes files does so
 * in a temporary folder of its own.
 */
#include <cmath>
#include <set>

#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/core/quiet_errors.h"
#include "platform/core/random.h"
#include "support/platform/engine_test.h"

namespace platform {
namespace {

TEST(Numbers, ConversionsAreDefinedForEveryFloat) {
  EXPECT_EQ(ToInt32(NAN), 0);
  EXPECT_EQ(ToInt32(-1e20), INT32_MIN);
  // 2^63 is one more than INT64_MAX, so a plain cast would be undefined; the conversion has to
  // clamp to the nearest bound.
  EXPECT_EQ(ToInt64(0x1p63), INT64_MAX);
  EXPECT_EQ(ToInt32(-2.9), -2);
  // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Numbers, ParsingIsStrict) {
  EXPECT_EQ(ParseNumber<int32_t>(" +12\r"), 12);
  EXPECT_EQ(ParseNumber<float>("-1.5e1"), -15.f);
  // The last text is INT32_MAX + 1: parsing refuses what is out of range, where the conversions
  // clamp it.
  for (const char* text : {"", " ", "+", "+-1", "1.0", "1 2", "0x1", "2147483648"}) {
    EXPECT_FALSE(ParseNumber<int32_t>(text)) << text;
  }
  for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(ParseNumber<float>(text)) << text;
}

TEST(Rotations, AnglesSurviveTheRoundTrip) {
  for (const Vec3& angles : {Vec3(0, 0, 0), Vec3(30, 200, 10), Vec3(350, 90, 300), Vec3(90, 40, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
  }
  EXPECT_LT(AngleBetween(LookRotation({1, -1, 0}), FromEuler({45, 90, 0})), 0.01f);
  EXPECT_LT(glm::distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
}

TEST(RandomRanges, CoverTheirBoundsAndNoMore) {
  RandomSource random(7);
  std::set<int> rising, falling;
  for (int i = 0; i < 200; ++i) {
    rising.insert(random.Range(-1, 2));
    // With the bounds reversed the first is still included and the second left out: 2, 1 and 0,
    // but not -1.
    falling.insert(random.Range(2, -1));
  }
  EXPECT_EQ(rising, (std::set{-1, 0, 1}));
  EXPECT_EQ(falling, (std::set{0, 1, 2}));
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Events, ListenersMayChangeTheListDuringACall) {
  Event<> event;
  std::string calls;
  ListenerId doomed = 0;
  event.AddOnce([&] {
    calls += "a";
    // Removing a listener before its turn silences it even in the running call. The one added next
    // waits for the second call, by which time the AddOnce listener is gone, hence "a" and then
    // "c".
    event.Remove(doomed);
    event.Add([&] { calls += "c"; });
  });
  doomed = event.Add([&] { calls += "b"; });
  event();
  event();
  EXPECT_EQ(calls, "ac");
}

TEST(WholeFiles, AFailedReplaceKeepsTheOldContent) {
  TempFolder folder;
  Files::Replace(folder / "a/b", "old");
  // A directory that is not empty occupies the name under which the new content is prepared, so
  // the replacement fails before the old file is touched.
  std::filesystem::create_directories(folder / "a/b.writing/in the way");
  EXPECT_THROW(Files::Replace(folder / "a/b", "new"), std::runtime_error);
  EXPECT_EQ(Files::Read(folder / "a/b"), "old");
  EXPECT_FALSE(Files::Read(folder / "a"));
}

TEST(WholeFiles, OutsidePathsStayInTheirFolder) {
  for (const char* path : {"a", "lua/a..b.ab", "a\\b"}) EXPECT_TRUE(Files::IsSafeRelativePath(path)) << path;
  for (const char* path : {"", "..", "/a", "\\a", "a/../b", "a\\..\\b", "a/..", "C:a"}) {
    EXPECT_FALSE(Files::IsSafeRelativePath(path)) << path;
  }
}

TEST(JsonText, KeepsOrderAndAllBitsAndRefusesEndlessNesting) {
  // 2^53 + 1 has no exact double, so the number must be kept as an integer; "z" before "a" shows
  // that keys are not sorted.
  const std::string text = R"({"z":9007199254740993,"a":[1.5,null,true,"字"]})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_THROW(Json::Parse(std::string(100000, '[') + std::string(100000, ']')), JsonError);
}

TEST(QuietErrors, SilenceStandardErrorWhileTheyLiveAlsoWhenTheWorkThrows) {
  testing::internal::CaptureStderr();
  {
    const QuietErrors quiet;
    std::fputs("inside\n", stderr);
  }
  EXPECT_THROW(
      {
        const QuietErrors quiet;
        throw std::runtime_error("no device");
      },
      std::runtime_error);
  std::fputs("after\n", stderr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
}

}  // namespace
}  // namespace platform
