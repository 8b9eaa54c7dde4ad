/*
 * Exercises CString through searching, cutting, replacing, trimming, splitting, comparing, direct
 * buffer access and conversion. Positions count wide characters, so a Chinese character takes one
 * place. Out-of-range positions and null pointers are mostly clamped, ignored or answered with -1
 * or an empty text. The buffer and edit tests change one string step by step, so the order of
 * their calls matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/text/cstring.h"
#include "print_cstring.h"
#include "platform/text/encoding.h"

namespace {

TEST(CStringSearch, FindAndReverseFind) {
  // The positions are 0 to 4 and the length is 5. An empty search text is still found at 5, the
  // end, but not at 6.
  const CString s(L"墙,梁,板");
  struct Case { int got, expected; };
  for (const Case& c : {Case{s.Find(L','), 1}, Case{s.Find(L',', 2), 3}, Case{s.Find(L',', 4), -1},
                        Case{s.Find(L'墙', -1), -1}, Case{s.Find(L',', 99), -1}, Case{s.Find(L"梁,"), 2},
                        Case{s.Find(L"板", 5), -1}, Case{s.Find(L""), 0}, Case{s.Find(L"", 5), 5},
                        Case{s.Find(L"", 6), -1}, Case{s.Find(static_cast<const wchar_t*>(nullptr)), -1},
                        Case{s.ReverseFind(L','), 3}, Case{s.ReverseFind(L'x'), -1},
                        Case{CString().ReverseFind(L'x'), -1}, Case{s.FindOneOf(L"板梁"), 2},
                        Case{s.FindOneOf(nullptr), -1}}) {
    // FindOneOf reports the earliest match in the text, whatever the order of the set: 梁 at 2
    // comes before 板 at 4.
    EXPECT_EQ(c.got, c.expected);
  }
}

TEST(CStringExtract, OutOfRangeIsClamped) {
  const CString s(L"abcdef");
  struct Case { CString got; const wchar_t* expected; };
  // A negative start moves to 0 without shortening the count, so Mid(-2, 3) gives three
  // characters, "abc", and not one.
  for (const Case& c : {Case{s.Mid(2), L"cdef"}, Case{s.Mid(2, 2), L"cd"}, Case{s.Mid(-2, 3), L"abc"},
                        Case{s.Mid(4, 10), L"ef"}, Case{s.Mid(6), L""}, Case{s.Mid(9, 1), L""},
                        Case{s.Mid(1, -1), L""}, Case{s.Left(2), L"ab"}, Case{s.Left(-1), L""},
                        Case{s.Left(99), L"abcdef"}, Case{s.Right(2), L"ef"}, Case{s.Right(-3), L""},
                        Case{s.Right(99), L"abcdef"}, Case{s.SpanIncluding(L"ba"), L"ab"},
                        Case{s.SpanExcluding(L"dc"), L"ab"}, Case{s.SpanIncluding(L"x"), L""}}) {
    EXPECT_EQ(c.got, CString(c.expected));
  }
  // Outside the text GetAt returns a NUL; index 6 equals the length and is already outside.
  EXPECT_EQ(s.GetAt(-1), L'\0');
  EXPECT_EQ(s.GetAt(6), L'\0');
  EXPECT_EQ(s[5], L'f');
}

TEST(CStringReplace, CountsAndOverlaps) {
  struct Case { const wchar_t* text; const wchar_t* from; const wchar_t* to; int count; const wchar_t* result; };
  // Matching runs from the left without overlap: in "aaa" the first two letters are used up and
  // the last stays, giving "ba". A null or empty search text replaces nothing, while a null
  // replacement deletes.
  for (const Case& c : {Case{L"aaaa", L"aa", L"b", 2, L"bb"}, Case{L"aaa", L"aa", L"b", 1, L"ba"},
                        Case{L"aa", L"a", L"aa", 2, L"aaaa"},  // the new text is not searched again
                        Case{L"a|b|c", L"|", L"", 2, L"abc"}, Case{L"abc", L"", L"x", 0, L"abc"},
                        Case{L"abc", nullptr, L"x", 0, L"abc"}, Case{L"abc", L"b", nullptr, 1, L"ac"},
                        Case{L"", L"a", L"b", 0, L""}, Case{L"墙梁墙", L"墙", L"柱", 2, L"柱梁柱"},
                        Case{L"abc", L"abcd", L"x", 0, L"abc"}}) {
    CString s(c.text);
    EXPECT_EQ(s.Replace(c.from, c.to), c.count) << qzplat::WideToUtf8(c.text);
    EXPECT_EQ(s, CString(c.result));
  }
  CString s(L"a.b.c");
  EXPECT_EQ(s.Replace(L'.', L','), 2);
  EXPECT_EQ(s, CString(L"a,b,c"));
}

TEST(CStringTrim, Variants) {
  struct Case { CString got; const wchar_t* expected; };
  auto t = [](const wchar_t* s) { return CString(s); };
  // Arguments to the trims are sets of characters, so "yx" and "xy" do the same. Trimming stops at
  // the first character outside the set, which keeps the blank inside "x y".
  for (const Case& c : {Case{t(L" \t\r\n x y \v\f").Trim(), L"x y"}, Case{t(L"\x3000" L"墙\x3000").Trim(), L"墙"},
                        Case{t(L"  x  ").TrimLeft(), L"x  "}, Case{t(L"  x  ").TrimRight(), L"  x"},
                        Case{t(L"xxaxx").Trim(L'x'), L"a"}, Case{t(L"xyaxy").Trim(L"yx"), L"a"},
                        Case{t(L"xyaxy").TrimLeft(L"xy"), L"axy"}, Case{t(L"xyaxy").TrimRight(L'y'), L"xyax"},
                        Case{t(L"   ").Trim(), L""}, Case{t(L"xx").Trim(L'x'), L""}, Case{t(L"ab").Trim(nullptr), L"ab"},
                        Case{t(L"").Trim(), L""}}) {
    EXPECT_EQ(c.got, CString(c.expected));
  }
}

TEST(CStringTokenize, TokensAndPositions) {
  struct Case { const wchar_t* text; const wchar_t* delims; std::vector<std::wstring> tokens; std::vector<int> positions; };
  // After a token the position stands one past its delimiter. In "a,b,,c" the empty token is
  // skipped, and c, which ends at 6, leaves 7, one past the length.
  for (const Case& c : {Case{L"a,b,,c", L",", {L"a", L"b", L"c"}, {2, 4, 7}},
                        Case{L",,a;b,", L",;", {L"a", L"b"}, {4, 6}},
                        Case{L"单个", L",", {L"单个"}, {3}},
                        Case{L"", L",", {}, {}},
                        Case{L",,,", L",", {}, {}},
                        Case{L"a b", L"", {L"a b"}, {4}}}) {
    const CString s(c.text);
    std::vector<std::wstring> tokens;
    std::vector<int> positions;
    int pos = 0;
    // The position must be tested after each call: the last token still leaves it positive, and
    // the following call sets it to -1. Testing for the end of the text instead would lose that
    // token.
    for (CString tok = s.Tokenize(c.delims, pos); pos >= 0; tok = s.Tokenize(c.delims, pos)) {
      tokens.push_back(tok.str());
      positions.push_back(pos);
    }
    EXPECT_EQ(tokens, c.tokens) << qzplat::WideToUtf8(c.text);
    EXPECT_EQ(positions, c.positions) << qzplat::WideToUtf8(c.text);
  }
  int pos = -1;
  EXPECT_TRUE(CString(L"a").Tokenize(L",", pos).IsEmpty());
  // A position beyond the text is turned into -1, so a loop like the one above ends.
  pos = 7;
  EXPECT_TRUE(CString(L"a").Tokenize(L",", pos).IsEmpty());
  EXPECT_EQ(pos, -1);
}

TEST(CStringCompare, CaseAndNonAscii) {
  struct Case { const wchar_t* a; const wchar_t* b; int exact; int noCase; };
  // Results are -1, 0 or 1. Exact order follows the character codes, so "a" sorts after "B", while
  // ignoring case reverses that.
  for (const Case& c : {Case{L"ABC", L"abc", -1, 0}, Case{L"a", L"B", 1, -1}, Case{L"Äb", L"äB", -1, 0},
                        Case{L"ＫＬ", L"ｋｌ", -1, 0}, Case{L"墙", L"墙", 0, 0}, Case{L"墙", L"梁", -1, -1},
                        Case{L"ab", L"abc", -1, -1}, Case{L"", L"", 0, 0}}) {
    EXPECT_EQ(CString(c.a).Compare(c.b), c.exact) << qzplat::WideToUtf8(c.a);
    EXPECT_EQ(CString(c.a).CompareNoCase(c.b), c.noCase) << qzplat::WideToUtf8(c.a);
  }
  // Null compares as an empty text, which sorts before "x".
  EXPECT_EQ(CString(L"x").CompareNoCase(nullptr), 1);
  EXPECT_EQ(CString(L"Äb墙").MakeUpper(), CString(L"ÄB墙"));
  EXPECT_EQ(CString(L"ÄB墙").MakeLower(), CString(L"äb墙"));
}

TEST(CStringBuffer, GetBufferAndReleaseBuffer) {
  CString s(L"xyz");
  wchar_t* p = s.GetBuffer(10);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::wstring(p), L"xyz");
  p[0] = L'墙';
  // Index 3 lies past the old text, which is allowed because room for 10 characters was requested.
  p[3] = L'!';
  p[4] = L'\0';
  // Without a length the text ends at the first NUL, here after four characters.
  s.ReleaseBuffer();
  EXPECT_EQ(s, CString(L"墙yz!"));
  p = s.GetBuffer(0);
  p[1] = L'\0';
  s.ReleaseBuffer(3);  // an explicit length keeps what the caller wrote
  EXPECT_EQ(s.GetLength(), 3);
  // The three characters kept above include the NUL at index 1; measuring again cuts the text
  // there.
  s.ReleaseBuffer();
  EXPECT_EQ(s, CString(L"墙"));
  s.ReleaseBuffer(99);  // longer than the buffer: nothing changes
  EXPECT_EQ(s, CString(L"墙"));
  CString e;
  // No terminator is written here, so ReleaseBuffer finds the right end only if the rest of the
  // new buffer is zero.
  e.GetBuffer(4)[0] = L'a';
  e.ReleaseBuffer();
  EXPECT_EQ(e, CString(L"a"));
}

TEST(CStringEdit, InsertDeleteRemove) {
  CString s(L"abcdef");
  // Delete and Insert return the new length, whereas Remove returns how many characters it took
  // out.
  EXPECT_EQ(s.Delete(-1, 2), 4);  // a negative index counts from the start
  EXPECT_EQ(s, CString(L"cdef"));
  EXPECT_EQ(s.Delete(2, 99), 2);
  EXPECT_EQ(s, CString(L"cd"));
  // An index past the end or a negative count deletes nothing, and the length stays 2.
  EXPECT_EQ(s.Delete(5), 2);
  EXPECT_EQ(s.Delete(0, -1), 2);
  EXPECT_EQ(s.Insert(-3, L'['), 3);
  // A position past the end appends.
  EXPECT_EQ(s.Insert(99, L"]]"), 5);
  EXPECT_EQ(s, CString(L"[cd]]"));
  EXPECT_EQ(s.Remove(L']'), 2);
  EXPECT_EQ(s, CString(L"[cd"));
  s.SetAt(9, L'x');  // out of range: ignored
  s.SetAt(0, L'(');
  EXPECT_EQ(s, CString(L"(cd"));
}

TEST(CStringConvert, Utf8InAndOut) {
  // Seven bytes make two characters: three for 墙 and four for the emoji.
  const CString s("\xE5\xA2\x99\xF0\x9F\x98\x80");
  EXPECT_EQ(s, CString(L"墙\U0001F600"));
  EXPECT_EQ(s.ToUtf8(), "\xE5\xA2\x99\xF0\x9F\x98\x80");
  EXPECT_EQ(CString(static_cast<const char*>(nullptr)), CString(L""));
  EXPECT_EQ(CString(L"abc", 2), CString(L"ab"));
  EXPECT_EQ(CString(L'x', 3), CString(L"xxx"));
  EXPECT_EQ(CString(L'x', -1), CString(L""));
}

}  // namespace
