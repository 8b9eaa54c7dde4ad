/*
 * Checks that RemoveDuplicates works in place, keeps the first occurrence of each value and leaves
 * the order of the survivors alone, so 3, 1, 3, 2, 1 becomes 3, 1, 2.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <unordered_set>

#include "common/RemoveDuplicates.h"

namespace {

struct Case {
  AcArray<int> in;
  AcArray<int> out;
};

TEST(RemoveDuplicatesTest, KeepsTheFirstOfEachValueInOrder) {
  const Case cases[] = {
      {{3, 1, 3, 2, 1}, {3, 1, 2}},
      {{}, {}},
      {{7, 7, 7, 7}, {7}},
      {{1, 2, 3}, {1, 2, 3}},
      {{-1, 0, -1, 0, 5, 0}, {-1, 0, 5}},
  };
  for (const Case& c : cases) {
    AcArray<int> values = c.in;
    RemoveDuplicates(values);
    EXPECT_EQ(values, c.out);
  }
}

TEST(RemoveDuplicatesTest, EveryIntIsAValueAndLargeArraysKeepTheFirstOfEach) {
  AcArray<int> values = {INT_MIN, 0, INT_MAX, INT_MIN, -1, INT_MAX, 0, INT_MIN};
  RemoveDuplicates(values);
  EXPECT_EQ(values, (AcArray<int>{INT_MIN, 0, INT_MAX, -1}));

  // Values that collide in a small table: multiples of a large power of two.
  std::mt19937 random(5);
  // The expected array is built alongside the input: a value is added when the set sees it for the
  // first time.
  AcArray<int> many;
  AcArray<int> expected;
  std::unordered_set<int> seen;
  for (int i = 0; i < 50000; ++i) {
    // Even positions are multiplied by 65536, so their low 16 bits are zero. The largest product,
    // 19999 * 65536 = 1310654464, still fits an int.
    const int v = static_cast<int>(random() % 20000) * (i % 2 ? 1 : 65536);
    many.append(v);
    if (seen.insert(v).second) expected.append(v);
  }
  RemoveDuplicates(many);
  EXPECT_EQ(many, expected);
}

}  // namespace
