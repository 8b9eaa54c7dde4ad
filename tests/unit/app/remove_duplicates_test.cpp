#include <gtest/gtest.h>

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

}  // namespace
