/*
 * Checks the conversion of handles to and from hexadecimal text, and their split into two 32-bit
 * words. Reading takes upper or lower case, while writing gives upper case without leading zeros.
 */
#include "platform/acad/db/handle.h"

#include <gtest/gtest.h>

TEST(AcDbHandleText, RoundTripsInUpperCaseHex) {
  struct Case {
    Adesk::UInt64 value;
    const wchar_t* text;
  };
  // The middle values lie on both sides of the 32-bit boundary, where the high word comes into
  // use.
  const Case cases[] = {
      {0x0, L"0"}, {0x1, L"1"}, {0x2A, L"2A"}, {0xABCDEF, L"ABCDEF"},
      {0xFFFFFFFFull, L"FFFFFFFF"}, {0x100000000ull, L"100000000"}, {0xFFFFFFFFFFFFFFFFull, L"FFFFFFFFFFFFFFFF"},
  };
  for (const Case& c : cases) {
    const AcDbHandle h(c.value);
    EXPECT_EQ(h.ascii(), c.text);
    AcDbHandle back;
    ASSERT_TRUE(AcDbHandle::fromAscii(c.text, back)) << c.text;
    EXPECT_EQ(back, h);
  }
}

TEST(AcDbHandleText, ReadsLowerCaseAndLeadingZeros) {
  AcDbHandle h;
  // These 18 digits are accepted because leading zeros do not count towards the limit of 16.
  ASSERT_TRUE(AcDbHandle::fromAscii(L"00000000000000002a", h));
  EXPECT_EQ(h.value(), 0x2Au);
}

TEST(AcDbHandleText, RefusesWhatIsNotAHandle) {
  // The long one has 17 significant digits, and the last starts with a full-width 2.
  for (const wchar_t* bad : {L"", L" 2A", L"2A ", L"0x2A", L"2G", L"-1", L"12345678901234567", L"２A"}) {
    AcDbHandle h(7u);
    EXPECT_FALSE(AcDbHandle::fromAscii(bad, h)) << bad;
    EXPECT_EQ(h.value(), 7u) << "a failed read leaves the handle as it was";
    EXPECT_TRUE(AcDbHandle(bad).isNull());
  }
  AcDbHandle h;
  EXPECT_FALSE(AcDbHandle::fromAscii(nullptr, h));
}

TEST(AcDbHandleText, SplitsIntoWordsAndFitsBuffers) {
  const AcDbHandle h(0x12345678u, 0x9ABCDEFu);
  EXPECT_EQ(h.low(), 0x12345678u);
  EXPECT_EQ(h.high(), 0x9ABCDEFu);
  wchar_t small[4];
  EXPECT_FALSE(h.getIntoAsciiBuffer(small, 4));
  wchar_t big[20];
  ASSERT_TRUE(h.getIntoAsciiBuffer(big, 20));
  // The low word fills eight digits after the high word's seven.
  EXPECT_STREQ(big, L"9ABCDEF12345678");
}
