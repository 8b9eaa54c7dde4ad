/*
 * Checks the index rules, growth and self-reference of the CArray and AcArray containers. The two
 * differ at the edges: CArray grows when an insert lands past its end, while AcArray throws
 * std::out_of_range. Edits within a test build on one another, so each expected size or content
 * depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/collections/acarray.h"
#include "platform/collections/afxtempl.h"
#include "print_cstring.h"

namespace {

TEST(CArray, IndexesAreChecked) {
  CArray<int, int> a{1, 2, 3};
  EXPECT_THROW(a.GetAt(-1), std::out_of_range);
  EXPECT_THROW(a.GetAt(3), std::out_of_range);
  EXPECT_THROW(a[3], std::out_of_range);
  EXPECT_THROW(a.SetAt(3, 0), std::out_of_range);
  EXPECT_THROW(a.ElementAt(-1), std::out_of_range);
  EXPECT_EQ(a.GetUpperBound(), 2);
  EXPECT_EQ(CArray<int>().GetUpperBound(), -1);
}

TEST(CArray, InsertRemoveAndGrow) {
  CStringArray a;
  a.Add(L"b");
  a.InsertAt(0, L"a");
  // The array is now a, b, c, c, so the insert at 6 has to fill positions 4 and 5.
  a.InsertAt(2, L"c", 2);
  a.InsertAt(6, L"g");  // past the end: the gap is filled with empty elements
  ASSERT_EQ(a.GetSize(), 7);
  EXPECT_EQ(a[0] + a[1] + a[2] + a[3] + a[4] + a[5] + a[6], CString(L"abccg"));
  EXPECT_TRUE(a[4].IsEmpty());
  EXPECT_THROW(a.InsertAt(-1, L"x"), std::out_of_range);

  // Index and count: b and the first c go, leaving a, c, two empty elements and g.
  a.RemoveAt(1, 2);
  EXPECT_EQ(a.GetSize(), 5);
  EXPECT_EQ(a[1], CString(L"c"));
  EXPECT_THROW(a.RemoveAt(4, 2), std::out_of_range);
  EXPECT_THROW(a.RemoveAt(-1), std::out_of_range);
  EXPECT_THROW(a.RemoveAt(0, -1), std::out_of_range);
  a.RemoveAt(5, 0);  // nothing at the end: allowed
  EXPECT_EQ(a.GetSize(), 5);

  a.SetAtGrow(8, L"i");
  EXPECT_EQ(a.GetSize(), 9);
  EXPECT_EQ(a[8], CString(L"i"));
  EXPECT_THROW(a.SetAtGrow(-1, L"x"), std::out_of_range);
  // A negative size empties the array instead of throwing.
  a.SetSize(-4);
  EXPECT_EQ(a.GetSize(), 0);
}

TEST(CArray, AnElementOfItselfMayBePassedIn) {
  // Growing moves the elements; the value must be taken before that.
  CStringArray a;
  a.Add(L"一个不短于小字符串缓冲区的文本");
  a.SetAtGrow(100, a[0]);
  EXPECT_EQ(a[100], a[0]);
  a.InsertAt(200, a[0]);
  EXPECT_EQ(a[200], a[0]);
  // Three copies go in front, so the source element moves from 100 to 103.
  a.InsertAt(0, a[100], 3);
  EXPECT_EQ(a[2], a[103]);
  for (int i = 0; i < 64; ++i) a.Add(a[0]);
  EXPECT_EQ(a[a.GetUpperBound()], a[0]);

  CArray<int, int> n{1, 2};
  // Append returns the index of the first added element. The source length must be fixed before
  // copying, since the array grows while it is its own source.
  EXPECT_EQ(n.Append(n), 2);
  EXPECT_EQ(n.GetSize(), 4);
  EXPECT_EQ(n[3], 2);
}

TEST(AcArray, BoundsAndEdits) {
  AcArray<int> a{1, 2, 3};
  EXPECT_THROW(a.at(3), std::out_of_range);
  EXPECT_THROW(a[-1], std::out_of_range);
  EXPECT_THROW(a.insertAt(4, 9), std::out_of_range);
  a.insertAt(3, 4).insertAt(0, 0);
  EXPECT_EQ(a, (AcArray<int>{0, 1, 2, 3, 4}));
  // Both arguments are indexes and the end is included, unlike the index and count of
  // CArray::RemoveAt.
  a.removeSubArray(1, 2);
  EXPECT_EQ(a, (AcArray<int>{0, 3, 4}));
  EXPECT_THROW(a.removeSubArray(2, 3), std::out_of_range);
  EXPECT_THROW(a.removeSubArray(2, 1), std::out_of_range);
  EXPECT_THROW(a.removeAt(3), std::out_of_range);
  int at = -5;
  EXPECT_TRUE(a.find(4, at));
  EXPECT_EQ(at, 2);
  // The search starts at index 3, past the last element; a miss overwrites the position with -1.
  EXPECT_FALSE(a.find(4, at, 3));
  EXPECT_EQ(at, -1);
  EXPECT_EQ(a.findFrom(0, -3), 0);
  EXPECT_TRUE(a.remove(3));
  EXPECT_FALSE(a.remove(3));
  a.removeFirst().removeLast();
  EXPECT_TRUE(a.isEmpty());
  EXPECT_THROW(a.removeLast(), std::out_of_range);
  EXPECT_THROW(a.first(), std::out_of_range);
  EXPECT_THROW(a.last(), std::out_of_range);
}

TEST(AcArray, AnElementOfItselfMayBePassedIn) {
  AcArray<std::wstring> a;
  a.append(std::wstring(40, L'x'));
  for (int i = 0; i < 64; ++i) a.append(a[0]);
  a.insertAt(0, a[10]);
  a.append(a);
  // 1 + 64 + 1 = 66 elements, doubled by appending the array to itself.
  EXPECT_EQ(a.length(), 132);
  EXPECT_EQ(a[131], a[0]);
}

}  // namespace
