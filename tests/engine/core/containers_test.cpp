/*
 * Checks List and OrderedMap through their edges: bad indexes, changes made in the middle of a
 * walk, ties in a sort, and keys that come twice. Misuse is expected to surface as a thrown Error,
 * except that TryFill answers with false. Each test builds its own containers, so the order of the
 * tests does not matter.
 */
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

TEST(List, ThrowsOnABadIndex) {
  List<int> list{1};
  EXPECT_THROW(list[1], Error);
  EXPECT_THROW(list[-1], Error);
  EXPECT_THROW(list.Insert(2, 0), Error);
  EXPECT_THROW(List<int>().Last(), Error);
}

TEST(List, MayGrowAndShrinkWhileItIsWalked) {
  List<int> list{1, 2};
  List<int> seen;
  for (int value : list) {
    seen.Add(value);
    // The walk has to follow the live list: it goes on to the added 3 and 4, and ends when Clear
    // leaves nothing after 4.
    if (value == 2) list.AddRange({3, 4, 5, 6, 7});
    if (value == 4) list.Clear();
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4));
}

TEST(List, SortsStablyAndSurvivesAContradictoryComparison) {
  List<std::string> words{"pear", "fig", "plum", "kiwi", "yam"};
  words.SortBy([](const std::string& word) { return word.size(); });
  // Equal sizes keep their order: fig before yam (3 letters), then pear, plum, kiwi (4).
  EXPECT_THAT(words, ElementsAre("fig", "yam", "pear", "plum", "kiwi"));
  words.Sort([](const std::string&, const std::string&) { return true; });
  EXPECT_THAT(words, testing::UnorderedElementsAre("fig", "yam", "pear", "plum", "kiwi"));
}

TEST(OrderedMap, KeepsInsertionOrderThroughGrowthReplacementAndRemoval) {
  OrderedMap<int, int> map;
  for (int key = 100; key > 0; --key) map.Add(key, 0);
  for (int key = 2; key <= 98; ++key) EXPECT_TRUE(map.Remove(key));
  // Removal leaves 100, 99 and 1. Set on 100 keeps its place, while 50 was removed and so comes
  // back at the end.
  map.Set(100, 7);
  map[50] = 8;
  EXPECT_THAT(map.Keys(), ElementsAre(100, 99, 1, 50));
  EXPECT_THAT(map.Values(), ElementsAre(7, 0, 0, 8));
  EXPECT_THROW(map.At(2), Error);
  EXPECT_THROW(map.Add(1, 0), Error);
}

TEST(OrderedMap, TakesManyEntriesAtOnceUnlessAKeyComesTwice) {
  List<std::pair<std::string, int>> entries;
  for (int i = 0; i < 1000; ++i) entries.Add({ToText(i), i});
  OrderedMap<std::string, int> map;
  ASSERT_TRUE(map.TryFill(entries));
  EXPECT_EQ(map.Keys(), entries.Map([](const auto& entry) { return entry.first; }));
  EXPECT_EQ(map.Get("617"), 617);
  map.Set("1000", 1000);
  EXPECT_TRUE(map.Remove("3"));
  EXPECT_EQ(map.Get("999"), 999);
  EXPECT_EQ(map.Get("1000"), 1000);
  EXPECT_FALSE(map.Contains("3"));

  entries.Add({"617", -1});
  EXPECT_FALSE(map.TryFill(entries));
  // A refused fill leaves the map empty, without even the entries it held before.
  EXPECT_TRUE(map.IsEmpty());
}

}  // namespace
}  // namespace pebblor
