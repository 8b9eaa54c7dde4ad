/*
 * Checks the conversions between wide text and UTF-8, UTF-16 and code page 936. The Unicode
 * conversions do not report errors but put U+FFFD where the input is invalid; those for code page
 * 936 also return whether everything could be converted. Several expectations need a 32-bit
 * wchar_t, in which a character beyond U+FFFF is a single element.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/encoding.h"

namespace {

using qzplat::Utf8ToWide;
using qzplat::WideToUtf8;

TEST(Encoding, Utf8DecodingReplacesWhatIsNotUtf8) {
  struct Case { std::string bytes; std::wstring expected; };
  // Each rejected byte gives its own U+FFFD, and decoding resumes at the very next byte. That is
  // why the z after a broken E5 survives, and why an overlong or too large sequence of four bytes
  // yields four replacements.
  for (const Case& c : {Case{"abc", L"abc"}, Case{"\xE5\xA2\x99", L"墙"},
                        Case{"\xF0\x9F\x98\x80", L"\U0001F600"},          // four bytes
                        Case{"\xF4\x8F\xBF\xBF", L"\U0010FFFF"},          // the last character
                        Case{"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past Unicode
                        Case{"\xC0\x80", L"\uFFFD\uFFFD"},                // overlong NUL
                        Case{"\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD"},      // overlong '/'
                        Case{"\xF0\x82\x82\xAC", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
                        Case{"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},      // an encoded surrogate
                        Case{"\x80z", L"\uFFFDz"},                        // a lone continuation byte
                        Case{"\xE5\xA2", L"\uFFFD\uFFFD"},                // cut short at the end
                        Case{"\xE5z\xA2\x99", L"\uFFFDz\uFFFD\uFFFD"},    // cut short inside
                        Case{"\xFF\xFE", L"\uFFFD\uFFFD"},
                        Case{std::string("a\0b", 3), std::wstring(L"a\0b", 3)}}) {
    EXPECT_EQ(Utf8ToWide(c.bytes), c.expected);
  }
}

TEST(Encoding, Utf8EncodingOfEveryLength) {
  // The four characters take one, two, three and four bytes.
  EXPECT_EQ(WideToUtf8(L"a\u00E9\u5899\U0001F600"), "a\xC3\xA9\xE5\xA2\x99\xF0\x9F\x98\x80");
  // What is not a character becomes U+FFFD.
  EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
  // Where wchar_t is signed, -1 is below every character, so testing the upper limit alone would
  // let it through.
  EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(-1))), "\xEF\xBF\xBD");
  // U+007F, U+0080, U+07FF and U+0800 sit on both sides of the steps from one to two and from two
  // to three bytes.
  const std::wstring all = L"墙\U0001F600x\u0800\u07FF\u0080\u007F";
  EXPECT_EQ(Utf8ToWide(WideToUtf8(all)), all);
}

TEST(Encoding, Utf16PairsAndLoneHalves) {
  EXPECT_EQ(qzplat::WideToUtf16(L"墙\U0001F600"), std::u16string(u"墙\xD83D\xDE00"));
  EXPECT_EQ(qzplat::Utf16ToWide(u"墙\xD83D\xDE00"), L"墙\U0001F600");
  struct Case { std::u16string units; std::wstring expected; };
  // When a high half is followed by another high half, the first alone is replaced and the second
  // can still pair with the low half after it.
  for (const Case& c : {Case{u"\xD83D", L"\uFFFD"}, Case{u"\xDE00x", L"\uFFFDx"},
                        Case{u"\xD83Dx", L"\uFFFDx"}, Case{u"\xD83D\xD83D\xDE00", L"\uFFFD\U0001F600"}}) {
    EXPECT_EQ(qzplat::Utf16ToWide(c.units), c.expected);
  }
  EXPECT_EQ(qzplat::WideToUtf16(std::wstring(1, static_cast<wchar_t>(0xDC00))), std::u16string(u"\xFFFD"));
}

TEST(Encoding, Cp936BothWays) {
  std::string bytes;
  ASSERT_TRUE(qzplat::WideToCp936(L"块构件图纸 A1", bytes));
  // Each Chinese character takes two bytes, while the ASCII tail keeps one byte per character.
  EXPECT_EQ(bytes, "\xBF\xE9\xB9\xB9\xBC\xFE\xCD\xBC\xD6\xBD A1");
  std::wstring text;
  ASSERT_TRUE(qzplat::Cp936ToWide(bytes, text));
  EXPECT_EQ(text, L"块构件图纸 A1");

  // A character outside the code page is refused; what came before it is kept.
  EXPECT_FALSE(qzplat::WideToCp936(L"墙\U0001F600梁", bytes));
  // The output held the earlier result, so this also shows that old content is dropped and that
  // nothing after the refused character is written.
  EXPECT_EQ(bytes, "\xC7\xBD");
}

TEST(Cp936, InvalidBytesBecomeReplacementsAndReadingGoesOn) {
  struct Case { std::string bytes; std::wstring expected; };
  // A bad byte uses up just itself: after 0xFF the pair for 梁 is read in step, and after 0x81 the
  // blank, which cannot be a trail byte, is kept.
  for (const Case& c : {Case{"\xC7\xBD\xFF\xC1\xBA", L"墙\uFFFD梁"},  // 0xFF starts nothing
                        Case{"\xC7\xBD\x81", L"墙\uFFFD"},             // a lead byte at the end
                        Case{"\x81\x20z", L"\uFFFD z"}}) {             // a lead byte without its trail
    std::wstring text;
    // The result is false, yet the text is filled to the end of the input.
    EXPECT_FALSE(qzplat::Cp936ToWide(c.bytes, text));
    EXPECT_EQ(text, c.expected);
  }
}

}  // namespace
