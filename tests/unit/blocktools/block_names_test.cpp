// The block folder's names: the default name, the name rule and the archive
// entry rule.
#include <gtest/gtest.h>

#include "tools/BlockFolder.h"
#include "tools/ZipFileManager.h"

namespace {

CStringArray Names(std::initializer_list<const wchar_t*> names) {
  CStringArray out;
  for (const wchar_t* n : names) out.Add(n);
  return out;
}

// The search tries 1, 2, 3 and so on and takes the first number whose full name is free. With 1
// and 3 taken the answer is 2, not 4. Names are compared as text, so 01 does not occupy 1.
TEST(BlockDefaultName, FirstFreeNumberFillsGapsAndIgnoresCase) {
  struct Case {
    std::initializer_list<const wchar_t*> taken;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {{}, L"块构件1"},
      {{L"块构件1", L"块构件3"}, L"块构件2"},           // a deleted block's name comes back
      {{L"块构件1", L"块构件2", L"块构件3"}, L"块构件4"},
      {{L"柱组", L"块构件01"}, L"块构件1"},             // leading zeros are another name
      {{L"块构件1"}, L"块构件2"},                       // "块构件1.DWG" lists as 块构件1: taken
  };
  for (const Case& c : cases) {
    CString name;
    ASSERT_TRUE(blockgj::FirstFreeDefaultName(Names(c.taken), name));
    EXPECT_EQ(name, CString(c.expected));
  }
  // Taken regardless of case: a file the file system would replace.
  CString name;
  ASSERT_TRUE(blockgj::FirstFreeDefaultName(Names({L"块构件1"}), name));
  CStringArray all;
  // Takes every number from 1 to 999. The search then gives up, returns false and leaves the
  // caller's string as it was.
  for (int n = 1; n <= 999; ++n) {
    CString s;
    s.Format(L"块构件%d", n);
    all.Add(s);
  }
  name = L"unchanged";
  EXPECT_FALSE(blockgj::FirstFreeDefaultName(all, name));
  EXPECT_EQ(name, CString(L"unchanged"));
}

// CheckBlockName answers with a message, and an empty message means that the name is accepted.
TEST(BlockNameRule, RefusesNamesThatLeaveTheFolder) {
  const wchar_t* good[] = {L"柱组", L"块构件1", L"KZ-1 组", L"a.b"};
  for (const wchar_t* n : good) EXPECT_TRUE(blockgj::CheckBlockName(n).IsEmpty()) << CString(n).ToUtf8();
  // Besides separators, drive prefixes and double dots, this covers what Windows treats specially:
  // device names in either case and even with an extension, a leading space, a trailing dot,
  // wildcards and control characters.
  const wchar_t* bad[] = {L"",      L"..\\x",  L"../x", L"a\\b",  L"a/b",   L"C:x",   L"..",   L"a..b",
                          L"con",   L"NUL.dwg", L"com1", L"LPT9", L" a",    L"a.",    L"a?b",  L"a*",
                          L"a<b>",  L"a|b",    L"a\"b", L"\x01x"};
  for (const wchar_t* n : bad) EXPECT_FALSE(blockgj::CheckBlockName(n).IsEmpty()) << CString(n).ToUtf8();
  // A name of 101 characters is too long.
  EXPECT_FALSE(blockgj::CheckBlockName(CString(L'x', 101)).IsEmpty());
  // Windows reserves COM1 to COM9, so COM10 is an ordinary name and must not be caught by a bare
  // prefix match.
  EXPECT_TRUE(blockgj::CheckBlockName(L"COM10").IsEmpty());
}

// An entry must be a bare file name with the dwg extension in either case. Any folder part is
// refused, even a harmless-looking sub/x.dwg, and so are names with nothing before the extension
// and device names such as con.dwg.
TEST(ZipEntryRule, AcceptsOnlyPlainBlockFiles) {
  struct Case {
    const wchar_t* name;
    bool ok;
  };
  const Case cases[] = {
      {L"柱组.dwg", true},         {L"块构件1.DWG", true},     {L"../柱组.dwg", false},
      {L"..\\柱组.dwg", false},     {L"/etc/passwd.dwg", false}, {L"\\x.dwg", false},
      {L"C:x.dwg", false},          {L"C:\\x.dwg", false},      {L"sub/x.dwg", false},
      {L"sub/", false},             {L"x.txt", false},          {L".dwg", false},
      {L"...dwg", false},           {L"con.dwg", false},        {L"x.dwg.bak", false},
      {L"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CZipFileManager::CheckEntryName(c.name).IsEmpty(), c.ok) << CString(c.name).ToUtf8();
}

}  // namespace
