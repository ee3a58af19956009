/*
 * Checks a mixed set of helpers: random rolls, rate arithmetic, bits and text, dates, list walks,
 * node destruction, geometry, and 64-bit ids stored in Lua tables as two 32-bit halves. The tests
 * are independent of each other, and many of them fix results at the edges, such as wrapped bit
 * positions, saturated sums and rounding that differs between overloads.
 */
#include "foundation/my_tools.h"

#include "foundation/script_uint64.h"
#include "foundation/spatial_tools.h"
#include "platform/lua/state.h"
#include "platform/physics/collider.h"
#include "support/platform/engine_test.h"

using namespace MyTools;
using Tools = EngineTest;

TEST_F(Tools, RollsHitTheirRates) {
  int never = 0, always = 0, quarter = 0;
  for (int i = 0; i < 4000; ++i) {
    never += ClacPercentRate(0) + ClacThousandthsRate(0);
    always += ClacPercentRate(100) + ClacThousandthsRate(1000);
    quarter += ClacPercentRate(25) + ClacThousandthsRate(250);
  }
  EXPECT_EQ(never, 0);
  EXPECT_EQ(always, 8000);
  // Two rolls in each of 4000 rounds at one quarter give 2000 on average with a standard deviation
  // of about 39, so 150 leaves nearly four deviations of room.
  EXPECT_NEAR(quarter, 2000, 150);

  // The upper bound is excluded: 3 to 7 offers four values, and asking for five throws.
  EXPECT_THAT(CreateRandomNoRepeat(3, 7, 4), testing::UnorderedElementsAre(3, 4, 5, 6));
  EXPECT_THROW(CreateRandomNoRepeat(3, 7, 5), std::invalid_argument);
}

TEST_F(Tools, RatesAreAppliedInSinglePrecision) {
  EXPECT_EQ(ClacThousandRateValue(1000, 200), 1200);
  // Ten percent more gives -5.5, which the 32-bit overload turns into -6 and the 64-bit one into
  // -5.
  EXPECT_EQ(ClacThousandRateValue(-5, 100), -6);
  EXPECT_EQ(ClacThousandRateValue(int64_t{-5}, 100), -5);
  // A float cannot hold 16777217, so even a rate of zero changes the value to 16777216.
  EXPECT_EQ(ClacThousandRateValue(int64_t{(1 << 24) + 1}, 0), 1 << 24);
  // Doubling the largest value stops at the limit instead of overflowing.
  EXPECT_EQ(ClacThousandRateValue(INT32_MAX, 1000), INT32_MAX);
}

TEST_F(Tools, BitsTextsAndDates) {
  // Bit positions wrap at 32, so 33 means bit 1 here, and -1 below means bit 31, which gives
  // INT32_MIN.
  EXPECT_TRUE(CheckIntValue(2, 33));
  EXPECT_EQ(BinNumberBitValue(5, 0, false), 4);
  EXPECT_EQ(BinNumberBitValue(0, -1, true), INT32_MIN);
  EXPECT_EQ(BitCount(-1), 32);
  // Zeros go in front of the text, sign included, so -5 becomes "00-5"; longer numbers stay whole.
  EXPECT_EQ(getFourStrByZero(7) + getFourStrByZero(-5) + getFourStrByZero(12345), "000700-512345");
  EXPECT_TRUE(checkInput("勇者Ab9"));
  for (const char* text : {"", "a b", "é", "a\n"}) EXPECT_FALSE(checkInput(text)) << text;
  EXPECT_EQ(GetMoleOfNumber(10, 30, 9), 3);
  EXPECT_EQ(GetMoleOfNumber(0, 30, 9), 0);
  EXPECT_EQ(ConvertDateTimeInt(ConvertIntDateTime(1700000000.25)), 1700000000.25);
  EXPECT_EQ(ConvertDateTimeInt(ConvertIntDateTime(-0.25)), -0.25);
  // Times before the epoch round down to the earlier second: -0.25 is 750 milliseconds into second
  // -1.
  EXPECT_EQ(ConvertIntDateTime(-0.25).millisecond, 750);
  EXPECT_THROW(ConvertIntDateTime(1e300), std::out_of_range);
}

TEST_F(Tools, IsReverseWalksForward) {
  std::vector<char> list{'a', 'b', 'c'};
  std::string met;
  ListForEachNoGC(
      list, [&](int, char c) { met += c; }, true);
  ListForEachNoGC(
      list, [&](int, char c) { met += c; }, false);
  ListForEachNoGC(
      list, [&](int, char c) { list.clear(), met += c; }, true);
  // The third walk clears the list at its first element and has to stop there, which adds the
  // final "a".
  EXPECT_EQ(met, "abccbaa");
}

TEST_F(Tools, DestroyingDetachesAtOnce) {
  Node& parent = Node::Create("parent");
  const Handle<Node> later = Node::Create("a", parent), deferred = Node::Create("b", parent);
  Destroy(later, 0.5f, true);
  DestroyChildren(parent);
  EXPECT_EQ(parent.ChildCount(), 0);
  // The node has left its parent but lives on until a frame has run.
  EXPECT_TRUE(deferred);
  const Handle<Node> immediate = Node::Create("c", parent);
  DestroyChildren(parent, true);
  EXPECT_FALSE(immediate);
  // Destroying a handle whose node is already gone is accepted.
  Destroy(immediate);
  RunFrames();
  EXPECT_FALSE(deferred);
  // Having left the parent earlier, this node was not caught by DestroyChildren and keeps its own
  // half second.
  EXPECT_TRUE(later);
  RunSeconds(0.6f);
  EXPECT_FALSE(later);
}

TEST_F(Tools, Geometry) {
  // An L-shaped outline in the x-z plane. Height is ignored, so (1, 9, 3) lies inside, while (3,
  // 0, 3) falls in the notch.
  const std::vector<Vec3> corner{{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {2, 0, 2}, {2, 0, 4}, {0, 0, 4}};
  EXPECT_TRUE(IsPointInPolygon({1, 9, 3}, corner));
  EXPECT_FALSE(IsPointInPolygon({3, 0, 3}, corner));
  EXPECT_FALSE(IsPointInPolygon({-1, 0, 1}, corner));
  EXPECT_FALSE(IsPointInPolygon({}, {}));
  EXPECT_EQ(GetBetweenPoint({1, 0, 0}, {1, 0, 8}, 2), Vec3(1, 0, 2));
  // Coinciding points give no direction, so the start comes back.
  EXPECT_EQ(GetBetweenPoint({1, 0, 0}, {1, 0, 0}, 2), Vec3(1, 0, 0));
  EXPECT_EQ(SamplePosition({1, 2, 3}, 10), Vec3(1, 2, 3));

  Node& box = Node::Create("box");
  SetBoxCollierSize(box, {1, 4, 1});
  // The centre is raised by half the height, 4 / 2, so the box stands on the node's origin.
  EXPECT_EQ(box.Get<platform::BoxCollider>()->Center(), Vec3(0, 2, 0));
}

TEST_F(Tools, SixtyFourBitValuesTravelAsTwoHalves) {
  platform::lua::State lua;
  const auto table = lua.NewTable();
  AddUnit64FromString(table, "guid", "4000000000_7");
  AddUnit64FormLong(table, "minusOne", -1);
  EXPECT_EQ(ConvertMyUnit64ToUnit64(table.Get("guid").AsTable()), 4000000000ull << 32 | 7);
  EXPECT_EQ(ConvertMyUnit64ToUnit64(table.Get("minusOne").AsTable()), UINT64_MAX);

  // A list holds each half as the signed number with the same 32 bits.
  const struct {
    const char* id;
    double high, low;
  } listed[] = {{"3000000000_2", -1294967296, 2},
                {"4294967295_4294967295", -1, -1},
                {"2147483647_2147483648", 2147483647, -2147483648.0}};
  for (const auto& [id, high, low] : listed) {
    AddUnit64FromString(table, 1, id);
    // An integer key selects the signed form: 3000000000 - 4294967296 = -1294967296, while
    // 2147483647 still fits unchanged.
    EXPECT_EQ(table.Get(1).AsTable().Require<double>("hiUint"), high) << id;
    EXPECT_EQ(table.Get(1).AsTable().Require<double>("lowUint"), low) << id;
  }
  // Entry 1 now holds the last id, whose low half is negative, and the conversion back takes no
  // negative halves.
  EXPECT_THROW(ConvertMyUnit64ToUnit64(table.Get(1).AsTable()), std::out_of_range);

  for (const char* id : {"7", "-1_7", "1_-7", "4294967296_1", "1_x"}) {
    EXPECT_THROW(AddUnit64FromString(table, "bad", id), std::invalid_argument) << id;
    EXPECT_THROW(AddUnit64FromString(table, 2, id), std::invalid_argument) << id;
  }
  // The text is checked before anything is stored, so a bad id leaves no entry behind.
  EXPECT_TRUE(table.Get("bad").IsNil());
  EXPECT_TRUE(table.Get(2).IsNil());

  for (const char* id : {"4294967295_0", "1_2", "0_0"}) EXPECT_TRUE(IsUnit64Text(id)) << id;
  for (const char* id : {"hero_1", "1", "1_", "_1", "1_2_3", "4294967296_1", "-1_1", "1.5_2", ""})
    EXPECT_FALSE(IsUnit64Text(id)) << id;
}
