/*
 * Checks how the GetPrivateProfile calls read an ini file, from value trimming and name lookup to
 * buffer limits, listings, numbers and file encodings. The fixture writes one shared file into a
 * fresh temporary directory, and most tests read it through Get, which also checks the terminator.
 * Tests that need other bytes write a second file and either point file_ at it or pass its path
 * directly. Expected texts follow from the exact bytes written in SetUp, so a change there moves
 * lengths and lists in several tests.
 */
#include <vector>

#include "platform/text/encoding.h"
#include "platform/win/profile.h"
#include "platform/win/winerror.h"
#include "temp_dir.h"

namespace {

class ProfileRead : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // CheckJMCC appears twice, differing only in case, so that lookups can show which one is read.
    // The key before the first header, the indented comment and the line without an equals sign
    // are there to be not found.
    WriteBytes(L"CloudCheckConfig.ini",
               "; shipped settings\r\n"
               "stray=before any section\r\n"
               "[CheckJMCC]\r\n"
               "NoCheckVectorParm = 101;b|102;h \r\n"
               "  ; indented comment=not a key\r\n"
               "Quoted=\"  kept blanks  \"\r\n"
               "Single='x'\r\n"
               "Unmatched=\"x'\r\n"
               "Empty=\r\n"
               "Eq=a=b\r\n"
               "名称=墙;梁\r\n"
               "no equals sign\r\n"
               "[ Globe ]\r\n"
               "NoNeedComType=1;2;3\r\n"
               "Limit=450mm\r\n"
               "[checkjmcc]\r\n"
               "NoCheckVectorParm=second section is not read\r\n"
               "Later=only in the second\r\n");
    file_ = W(L"CloudCheckConfig.ini");
  }

  std::wstring Get(const wchar_t* section, const wchar_t* key, const wchar_t* def = L"<default>", DWORD size = 1000) {
    // The fill character makes a missing terminator visible: the call has to write the zero at
    // buf[n] itself. The spare element keeps that index in range even for n equal to size.
    std::vector<wchar_t> buf(size + 1, L'#');
    const DWORD n = GetPrivateProfileStringW(section, key, def, buf.data(), size, file_.c_str());
    EXPECT_EQ(buf[n], L'\0');
    return std::wstring(buf.data(), n);
  }

  std::wstring file_;
};

TEST_F(ProfileRead, ValueRules) {
  struct Case { const wchar_t* section; const wchar_t* key; const wchar_t* expected; };
  for (const Case& c : {
           Case{L"CheckJMCC", L"NoCheckVectorParm", L"101;b|102;h"},  // ';' inside a value stays
           Case{L"checkjmcc", L"nocheckvectorparm", L"101;b|102;h"},  // names regardless of case
           Case{L"  CheckJMCC ", L" NoCheckVectorParm", L"101;b|102;h"},
           Case{L"Globe", L"NoNeedComType", L"1;2;3"},                // blanks inside the brackets
           Case{L"CheckJMCC", L"Quoted", L"  kept blanks  "},
           Case{L"CheckJMCC", L"Single", L"x"},
           Case{L"CheckJMCC", L"Unmatched", L"\"x'"},
           Case{L"CheckJMCC", L"Empty", L""},                         // present and empty: no default
           Case{L"CheckJMCC", L"Eq", L"a=b"},
           Case{L"CheckJMCC", L"名称", L"墙;梁"},
           Case{L"CheckJMCC", L"; indented comment", L"<default>"},
           Case{L"CheckJMCC", L"no equals sign", L"<default>"},
           Case{L"CheckJMCC", L"Later", L"<default>"},                // only the first section of a name counts
           Case{L"CheckJMCC", L"stray", L"<default>"},
           Case{L"Missing", L"Key", L"<default>"},
           Case{L"Globe", L"Missing", L"<default>"}}) {
    // The section and key are added to the failure message because all cases share this one line.
    EXPECT_EQ(Get(c.section, c.key), c.expected) << qzplat::WideToUtf8(std::wstring(c.section) + L"/" + c.key);
  }
}

TEST_F(ProfileRead, DefaultLosesTrailingBlanksAndNullReadsEmpty) {
  // Only the end of the default is trimmed: the blank before d stays, the two blanks and the tab
  // after it go.
  EXPECT_EQ(Get(L"Globe", L"Missing", L" d  \t"), L" d");
  EXPECT_EQ(Get(L"Globe", L"Missing", nullptr), L"");
}

TEST_F(ProfileRead, BufferSizeIsHonoured) {
  wchar_t buf[6];
  std::fill(std::begin(buf), std::end(buf), L'#');
  // A size of 4 leaves room for three characters and the zero, so 1;2;3 is cut to 1;2 and the
  // element past the size keeps its fill. Size 1 holds just the zero, and size 0 or a null buffer
  // gives 0.
  EXPECT_EQ(GetPrivateProfileStringW(L"Globe", L"NoNeedComType", L"", buf, 4, file_.c_str()), 3u);
  EXPECT_STREQ(buf, L"1;2");
  EXPECT_EQ(buf[4], L'#');
  EXPECT_EQ(GetPrivateProfileStringW(L"Globe", L"NoNeedComType", L"", buf, 1, file_.c_str()), 0u);
  EXPECT_EQ(buf[0], L'\0');
  EXPECT_EQ(GetPrivateProfileStringW(L"Globe", L"NoNeedComType", L"", buf, 0, file_.c_str()), 0u);
  EXPECT_EQ(GetPrivateProfileStringW(L"Globe", L"NoNeedComType", L"", nullptr, 10, file_.c_str()), 0u);
}

TEST_F(ProfileRead, NullKeyListsKeysAndNullSectionListsSections) {
  // Each name ends in a zero that is counted, 13+1 and 5+1 making 20. The length is passed
  // explicitly because a plain literal would stop at the first zero.
  EXPECT_EQ(Get(L"Globe", nullptr), std::wstring(L"NoNeedComType\0Limit\0", 20));
  // Both spellings of the repeated section are listed, although a lookup reads the first.
  EXPECT_EQ(Get(nullptr, nullptr), std::wstring(L"CheckJMCC\0Globe\0checkjmcc\0", 26));
  // A key list ignores the default: Get passes <default> here, yet the result is empty.
  EXPECT_EQ(Get(L"Missing", nullptr), L"");

  wchar_t buf[12];
  std::fill(std::begin(buf), std::end(buf), L'#');
  // Cut short: what fits, then two zeros.
  EXPECT_EQ(GetPrivateProfileStringW(L"Globe", nullptr, L"", buf, 10, file_.c_str()), 8u);
  EXPECT_EQ(std::wstring(buf, 10), std::wstring(L"NoNeedCo\0\0", 10));

  wchar_t names[64];
  EXPECT_EQ(GetPrivateProfileSectionNamesW(names, 64, file_.c_str()), 26u);
  // The 27th character is the second zero that closes the list, which the returned 26 leaves out.
  EXPECT_EQ(std::wstring(names, 27), std::wstring(L"CheckJMCC\0Globe\0checkjmcc\0\0", 27));
}

TEST_F(ProfileRead, IntegersReadTheLeadingNumber) {
  EXPECT_EQ(GetPrivateProfileIntW(L"Globe", L"Limit", 7, file_.c_str()), 450u);
  EXPECT_EQ(GetPrivateProfileIntW(L"Globe", L"NoNeedComType", 7, file_.c_str()), 1u);
  // An empty value gives the default, while the next case, a value that is present but starts with
  // no digit, gives 0.
  EXPECT_EQ(GetPrivateProfileIntW(L"CheckJMCC", L"Empty", 7, file_.c_str()), 7u);
  EXPECT_EQ(GetPrivateProfileIntW(L"CheckJMCC", L"名称", 7, file_.c_str()), 0u);
  // The result is unsigned, so a negative default comes back wrapped and is compared after the
  // same cast.
  EXPECT_EQ(GetPrivateProfileIntW(L"Globe", L"Missing", -3, file_.c_str()), static_cast<UINT>(-3));
  WriteBytes(L"n.ini", "[N]\nhex=0x1F\nneg= -12\nplus=+5x\n");
  const std::wstring n = W(L"n.ini");
  EXPECT_EQ(GetPrivateProfileIntW(L"N", L"hex", 0, n.c_str()), 31u);
  EXPECT_EQ(static_cast<int>(GetPrivateProfileIntW(L"N", L"neg", 0, n.c_str())), -12);
  EXPECT_EQ(GetPrivateProfileIntW(L"N", L"plus", 0, n.c_str()), 5u);
}

TEST_F(ProfileRead, MissingOrUnreadableFileGivesTheDefault) {
  // The paths are a missing file, a missing directory, a directory in place of a file, and a drive
  // path.
  for (const std::wstring& f : {W(L"none.ini"), W(L"nodir\\none.ini"), wroot_, std::wstring(L"C:\\a.ini")}) {
    file_ = f;
    EXPECT_EQ(Get(L"Globe", L"NoNeedComType", L"1"), L"1");
    EXPECT_EQ(Get(L"Globe", nullptr), L"");
    EXPECT_EQ(GetPrivateProfileIntW(L"Globe", L"Limit", 9, f.c_str()), 9u);
  }
  file_ = W(L"none.ini");
  Get(L"a", L"b");
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(ProfileRead, EncodingsUtf8WithBomCp936AndLineEnds) {
  // If the byte order mark were taken as text, the first line would not begin with a bracket and
  // its section would not be found.
  WriteBytes(L"bom.ini", "\xEF\xBB\xBF[页面]\n列宽=12\n");
  file_ = W(L"bom.ini");
  EXPECT_EQ(Get(L"页面", L"列宽"), L"12");

  std::string gbk;
  ASSERT_TRUE(qzplat::WideToCp936(L"[报表]\r\n标题=工程量汇总\r\n", gbk));
  WriteBytes(L"gbk.ini", gbk);
  file_ = W(L"gbk.ini");
  EXPECT_EQ(Get(L"报表", L"标题"), L"工程量汇总");

  // Bytes of neither encoding must not stop the lines around them.
  WriteBytes(L"broken.ini", "[A]\nbad=\x81\nok=1\n");
  // 0x81 can begin a two-byte CP936 character, so a decoder that swallowed the line feed after it
  // would lose the ok line.
  file_ = W(L"broken.ini");
  EXPECT_EQ(Get(L"A", L"ok"), L"1");

  // Line ends are mixed, and the value read stands on a last line that has none.
  WriteBytes(L"noend.ini", "[A]\rx=1\r\n[B]\ny=2");
  file_ = W(L"noend.ini");
  EXPECT_EQ(Get(L"B", L"y"), L"2");
}

}  // namespace
