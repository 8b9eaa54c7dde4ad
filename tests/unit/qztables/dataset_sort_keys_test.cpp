// The sort on taken-out keys gives the order of a plain stable sort by the
// documented rules, on sets large and varied enough to take each way through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/text/crt.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace {

// A sort order to try: the fields by priority, with 1 for ascending and 0 for descending, and a
// name that becomes part of the test name.
struct Keys {
  const char* name;
  std::vector<std::pair<const wchar_t*, int>> fields;  // field, ascending
};

class SortKeysTest : public ::testing::TestWithParam<std::pair<Keys, int>> {};

// Three-way compare of one field of two rows by the set's rules.
int Compare(const NDataModelDataSet& set, int field, int a, int b) {
  switch (set.GetField(field)->GetFieldType()) {
    // Integers are compared through their text as 64-bit values, because GetAsInteger stops at the
    // limits of int and would make different large values equal. A null cell gives an empty text
    // and so ties with 0.
    case ftInteger: {
      const long long x = _wtoi64(set.GetAsString(field, a)), y = _wtoi64(set.GetAsString(field, b));
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    case ftFloat: {
      const double x = set.GetAsFloat(field, a), y = set.GetAsFloat(field, b);
      // NaN sorts below all numbers and ties with another NaN: for NaN against 5 the result is 0 -
      // 1 = -1. Without this rule NaN would look equal to everything, and std::stable_sort needs a
      // consistent order.
      if (std::isnan(x) || std::isnan(y)) return static_cast<int>(std::isnan(y)) - static_cast<int>(std::isnan(x));
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    default: {
      // Text goes by character code, so floor "10" comes before "2".
      const int c = set.GetAsString(field, a).str().compare(set.GetAsString(field, b).str());
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
  }
}

TEST_P(SortKeysTest, MatchesAPlainStableSort) {
  const Keys& keys = GetParam().first;
  const int rows = GetParam().second;
  NDataModelDataSet set;
  set.AddField(L"id", ftInteger);
  set.AddField(L"small", ftInteger);
  set.AddField(L"wide", ftInteger);
  set.AddField(L"amount", ftFloat);
  set.AddField(L"floor", ftString);
  // The seed depends on the row count and the number of keys, so a failing case builds the same
  // data on the next run.
  std::mt19937_64 random(static_cast<unsigned>(rows) * 31u + static_cast<unsigned>(keys.fields.size()));
  const double specials[] = {std::numeric_limits<double>::quiet_NaN(), -0.0, 0.0, -1e300, 1e300,
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (int i = 1; i <= rows; ++i) {
    const int r = set.InsertRow(0);
    set.SetAsInteger(L"id", r, i);
    // Seven values from -3 to 3, with about one row in 17 null, give many ties for the next key or
    // the original order to settle.
    if (random() % 17) set.SetAsInteger(L"small", r, static_cast<int>(random() % 7) - 3);
    else set.SetNull(L"small", r);
    // Shifting by 0 to 63 bits spreads the values over all magnitudes of both signs. They go in as
    // text because they can exceed an int.
    set.SetAsString(L"wide", r, std::to_wstring(static_cast<long long>(random()) >> (random() % 64)).c_str());
    // About one amount in nine is a special value; the others are quarter steps from -5 to 7.25,
    // so they repeat often.
    if (random() % 9 == 0) set.SetAsFloat(L"amount", r, specials[random() % 7]);
    else set.SetAsFloat(L"amount", r, static_cast<double>(random() % 50) / 4.0 - 5.0);
    set.SetAsString(L"floor", r, std::to_wstring(random() % 12).c_str());
  }
  // Holds row numbers, which equal the ids here. The order must be worked out before Sort runs, as
  // Compare reads the rows by their present numbers.
  std::vector<int> expected(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
    for (const auto& [field, asc] : keys.fields) {
      const int c = Compare(set, set.FindField(field), a, b);
      // Descending turns the comparison round instead of reversing the finished list, so rows
      // equal in every key keep their original order.
      if (c != 0) return asc ? c < 0 : c > 0;
    }
    return false;
  });
  for (const auto& [field, asc] : keys.fields) ASSERT_TRUE(set.AddSortField(field, asc));
  set.Sort();
  ASSERT_EQ(set.GetRowCount(), rows);
  // Comparing ids and not key values also catches ties that were put in the wrong order.
  for (int i = 0; i < rows; ++i)
    ASSERT_EQ(set.GetAsInteger(L"id", i + 1), expected[static_cast<std::size_t>(i)]) << "place " << i + 1;
}

const Keys kKeys[] = {
    {"small_then_id_down", {{L"small", 1}, {L"id", 0}}},
    {"wide_down", {{L"wide", 0}}},
    {"small_then_wide", {{L"small", 0}, {L"wide", 1}}},
    {"amount", {{L"amount", 1}}},
    {"amount_down_then_small", {{L"amount", 0}, {L"small", 1}}},
    {"floor_then_amount", {{L"floor", 1}, {L"amount", 0}}},
    {"small_amount_floor", {{L"small", 1}, {L"amount", 1}, {L"floor", 0}}},
};

// Combines each sort order with a tiny, a middle and a large set, which makes 7 x 3 = 21 cases.
std::vector<std::pair<Keys, int>> Cases() {
  std::vector<std::pair<Keys, int>> cases;
  for (const Keys& k : kKeys)
    for (int rows : {2, 300, 5000}) cases.emplace_back(k, rows);
  return cases;
}

// Key name and row count together keep the names unique, for example amount_300.
INSTANTIATE_TEST_SUITE_P(Table, SortKeysTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.first.name) + "_" + std::to_string(info.param.second);
});

}  // namespace
