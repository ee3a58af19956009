/*
 * Exercises an ordered key-value map and a latch that counts arrivals up to a target. The map
 * tests share a fixture whose map starts as A, B, C with values 1, 2, 3. Its Walk helper edits
 * that map in the middle of a traversal and returns the keys it met, so one string shows both the
 * order and the effect of the edits. The latch tests need no engine.
 */
#include "foundation/action_call_back.h"
#include "foundation/super_dictionary.h"
#include "support/platform/engine_test.h"

using testing::ElementsAre;

namespace {

NAMED_ENUM(Fruit, APPLE, PEAR);

class OrderedMap : public EngineTest {
 protected:
  /// The keys that a walk meets, while `change` alters the map at each of them.
  std::string Walk(const std::function<void(const std::string&)>& change) {
    std::string met;
    map.NoGCForEach([&](const std::string& key, int, int) {
      // The key is read again after the change, so it has to outlive the removal of its own entry.
      change(key);
      met += key;
    });
    return met;
  }

  SuperDictionary<std::string, int> map{std::map<std::string, int>{{"A", 1}, {"B", 2}, {"C", 3}}};
};

}  // namespace

TEST_F(OrderedMap, KeepsItsOrderThroughChanges) {
  EXPECT_TRUE(map.Remove(map.Keys()[1]));
  EXPECT_FALSE(map.Remove("B"));
  // Adding a present key keeps the old value and logs the clash; SetItem below overwrites in place
  // or appends.
  map.Add("A", 7);
  EXPECT_EQ(Logged("重复的Key!A"), 1);
  EXPECT_EQ(map.Item("A"), 1);
  map.SetItem("A", 8);
  map.SetItem("D", 4);
  EXPECT_THAT(map.Keys(), ElementsAre("A", "C", "D"));
  EXPECT_THAT(map.Values(), ElementsAre(8, 3, 4));
  EXPECT_EQ(map.Item("C"), 3);
  EXPECT_TRUE(map.isLastOne("D"));

  map.Clear();
  int value = 5;
  EXPECT_FALSE(map.TryGetValue("A", value));
  // A failed lookup overwrites the caller's 5 with zero.
  EXPECT_EQ(value, 0);
  EXPECT_EQ(map.GetLastValue(), 0);
  EXPECT_THROW(map.LastValue(), std::out_of_range);
  EXPECT_THROW(map.Item("A"), std::out_of_range);
}

TEST_F(OrderedMap, MayChangeDuringAWalk) {
  const auto whole = map;
  EXPECT_EQ(Walk([&](const std::string& key) { map.Remove(key); }), "CBA");
  map = whole;
  // The walk goes by index from the end. C removes A, which shifts C down to index 1, so C is met
  // twice, and B follows at index 0.
  EXPECT_EQ(Walk([&](const std::string&) { map.Remove("A"); }), "CCB");
  map = whole;
  EXPECT_EQ(Walk([&](const std::string& key) { map.Add(key + key, 0); }), "CBA");
  // The last walk appended CC, BB and AA, so this one starts at AA, and clearing the map ends it
  // there.
  EXPECT_EQ(Walk([&](const std::string&) { map.Clear(); }), "AA");
}

TEST_F(OrderedMap, NamesADuplicateEnumerationOrNode) {
  SuperDictionary<Fruit, int> fruit;
  SuperDictionary<Handle<Node>, bool> nodes;
  Node& node = Node::Create("spark");
  for (int i = 0; i < 2; ++i) {
    fruit.Add(Fruit::PEAR, i);
    nodes.Add(node, i == 0);
  }
  EXPECT_EQ(Logged("重复的Key!PEAR") + Logged("重复的Key!spark"), 2);
  // The first value, true, survives the refused second Add.
  EXPECT_TRUE(nodes.Item(node));
}

TEST(Latch, CompletesOnceOnTheLastArrival) {
  std::string calls;
  ActionCallBack latch(
      3, [&] { calls += "!"; }, [&] { calls += "."; });
  latch.Check();
  for (int arrival = 1; arrival <= 4; ++arrival) EXPECT_EQ(latch.AddCount(), arrival);
  // The third arrival adds its dot before the completion mark; the fourth adds a dot alone.
  EXPECT_EQ(calls, "...!.");
  EXPECT_TRUE(latch.IsComplete());
}

TEST(Latch, OfZeroCompletesOnlyWhenChecked) {
  int completions = 0;
  ActionCallBack latch(0, [&] { ++completions; });
  // This takes the count to 1 without completing; each Check below then completes the latch, with
  // no guard against repeating.
  latch.AddCount();
  EXPECT_FALSE(latch.IsComplete());
  latch.Check();
  latch.Check();
  EXPECT_EQ(completions, 2);
}

TEST(Latch, ItsActionsMayArriveAgainOrDropIt) {
  int completions = 0;
  std::unique_ptr<ActionCallBack> latch;
  const auto complete = [&] {
    latch.reset();
    ++completions;
  };
  latch = std::make_unique<ActionCallBack>(2, complete, [&] {
    // The first arrival makes the second from inside its own action. That inner call completes and
    // destroys the latch, yet the outer one must still return 2.
    if (latch->Index() == 1) latch->AddCount();
  });
  EXPECT_EQ(latch->AddCount(), 2);
  EXPECT_EQ(completions, 1);
}
