/*
 * Checks what WritePrivateProfileStringW leaves on disk, mostly by comparing whole files byte for
 * byte. The tests cover edits in place, added and removed keys and sections, the kept encoding and
 * line ends, and the error codes of refused writes. Each refusal is followed by a look at the file
 * or directory, since a failed call must leave the old content. The reading calls serve as a
 * second check that written text can be found again.
 */
#include <sys/stat.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/win/profile.h"
#include "platform/win/winerror.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

class ProfileWrite : public TempDirTest {
 protected:
  std::wstring Get(const std::wstring& file, const wchar_t* section, const wchar_t* key) {
    wchar_t buf[256];
    const DWORD n = GetPrivateProfileStringW(section, key, L"<none>", buf, 256, file.c_str());
    return std::wstring(buf, n);
  }
};

TEST_F(ProfileWrite, EditsKeepEverythingElse) {
  const std::string original =
      "; header comment\r\n"
      "[PageInfo]\r\n"
      "Width = 10\r\n"
      "; keep me\r\n"
      "Height=20\r\n"
      "\r\n"
      "[Other]\r\n"
      "x=1\r\n";
  WriteBytes(L"p.ini", original);
  const std::wstring f = W(L"p.ini");

  // The names match regardless of case and the file keeps its own spelling. The edited line is
  // rewritten without the blanks around the equals sign, while the comment below it stays.
  ASSERT_TRUE(WritePrivateProfileStringW(L"pageinfo", L"WIDTH", L"15", f.c_str()));
  EXPECT_EQ(ReadBytes(L"p.ini"),
            "; header comment\r\n[PageInfo]\r\nWidth=15\r\n; keep me\r\nHeight=20\r\n\r\n[Other]\r\nx=1\r\n");

  ASSERT_TRUE(WritePrivateProfileStringW(L"PageInfo", L"Margin", L"3", f.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"新节", L"键", L"值", f.c_str()));
  // Margin goes after the last key of its section and before the blank line, so the gap to the
  // next header survives. The new section is appended at the end with no blank line of its own.
  EXPECT_EQ(ReadBytes(L"p.ini"),
            "; header comment\r\n[PageInfo]\r\nWidth=15\r\n; keep me\r\nHeight=20\r\nMargin=3\r\n\r\n[Other]\r\nx=1\r\n"
            "[\xE6\x96\xB0\xE8\x8A\x82]\r\n\xE9\x94\xAE=\xE5\x80\xBC\r\n");

  // A null value removes one key; a null key, further down, removes the section with its header
  // and lines.
  ASSERT_TRUE(WritePrivateProfileStringW(L"PageInfo", L"Height", nullptr, f.c_str()));
  EXPECT_EQ(Get(f, L"PageInfo", L"Height"), L"<none>");
  ASSERT_TRUE(WritePrivateProfileStringW(L"Other", nullptr, nullptr, f.c_str()));
  EXPECT_EQ(Get(f, L"Other", L"x"), L"<none>");
  EXPECT_EQ(ReadBytes(L"p.ini"),
            "; header comment\r\n[PageInfo]\r\nWidth=15\r\n; keep me\r\nMargin=3\r\n\r\n"
            "[\xE6\x96\xB0\xE8\x8A\x82]\r\n\xE9\x94\xAE=\xE5\x80\xBC\r\n");

  // Removing what is not there changes nothing and succeeds.
  EXPECT_TRUE(WritePrivateProfileStringW(L"Nope", L"k", nullptr, f.c_str()));
  // A removal in a file that does not exist succeeds without creating it.
  EXPECT_TRUE(WritePrivateProfileStringW(L"Nope", nullptr, nullptr, W(L"never.ini").c_str()));
  EXPECT_FALSE(fs::exists(N(L"never.ini")));
}

TEST_F(ProfileWrite, WritesReadBackThroughTheReader) {
  const std::wstring f = W(L"new.ini");
  ASSERT_TRUE(WritePrivateProfileStringW(L"EDITOTHER_DLGCLOUDCHECK", L"GJ_MODULELIST", L"1,3,100", f.c_str()));
  // The value is stored as given, blanks and quotes included. Reading trims the blanks and then
  // one pair of quotes, so what comes back is 101 and not the text that was written.
  ASSERT_TRUE(WritePrivateProfileStringW(L"EDITOTHER_DLGCLOUDCHECK", L"SL_MODULELIST", L"  '101' ", f.c_str()));
  EXPECT_EQ(Get(f, L"EDITOTHER_DLGCLOUDCHECK", L"GJ_MODULELIST"), L"1,3,100");
  EXPECT_EQ(Get(f, L"EDITOTHER_DLGCLOUDCHECK", L"SL_MODULELIST"), L"101");
  // A file created by the call gets CRLF line ends.
  EXPECT_EQ(ReadBytes(L"new.ini"),
            "[EDITOTHER_DLGCLOUDCHECK]\r\nGJ_MODULELIST=1,3,100\r\nSL_MODULELIST=  '101' \r\n");
}

TEST_F(ProfileWrite, LfFileWithoutFinalLineEndStaysLf) {
  WriteBytes(L"lf.ini", "[A]\nx=1");
  const std::wstring f = W(L"lf.ini");
  ASSERT_TRUE(WritePrivateProfileStringW(L"A", L"y", L"2", f.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"B", L"z", L"3", f.c_str()));
  // The unfinished x=1 line is ended before y=2 is added, otherwise the two would run together.
  // Added lines take the line feed already used in the file.
  EXPECT_EQ(ReadBytes(L"lf.ini"), "[A]\nx=1\ny=2\n[B]\nz=3\n");
}

TEST_F(ProfileWrite, Cp936FileStaysCp936AndKeepsBrokenBytes) {
  std::string gbk;
  ASSERT_TRUE(qzplat::WideToCp936(L"[报表]\r\n标题=工程量\r\n", gbk));
  gbk += "junk=\x81\r\n";  // a byte of neither encoding, on a line no edit touches
  WriteBytes(L"gbk.ini", gbk);
  const std::wstring f = W(L"gbk.ini");

  ASSERT_TRUE(WritePrivateProfileStringW(L"报表", L"单位", L"立方米", f.c_str()));
  std::string added;
  ASSERT_TRUE(qzplat::WideToCp936(L"单位=立方米\r\n", added));
  // The new key follows the junk line, the last one of its section, and the stray byte comes back
  // unchanged. Decoding and re-encoding the whole file would not guarantee that.
  EXPECT_EQ(ReadBytes(L"gbk.ini"), gbk + added);
  EXPECT_EQ(Get(f, L"报表", L"单位"), L"立方米");

  // Text the code page cannot hold is refused, and the file stays as it was.
  EXPECT_FALSE(WritePrivateProfileStringW(L"报表", L"emoji", L"\U0001F600", f.c_str()));
  // The file's encoding decides what can be stored: this character has no CP936 form, and the file
  // is not converted to make room for it.
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  EXPECT_EQ(ReadBytes(L"gbk.ini"), gbk + added);
}

TEST_F(ProfileWrite, BomIsKept) {
  WriteBytes(L"bom.ini", "\xEF\xBB\xBF[A]\r\nx=1\r\n");
  ASSERT_TRUE(WritePrivateProfileStringW(L"A", L"x", L"2", W(L"bom.ini").c_str()));
  // The mark stays at the start and is not doubled by the rewrite.
  EXPECT_EQ(ReadBytes(L"bom.ini"), "\xEF\xBB\xBF[A]\r\nx=2\r\n");
}

TEST_F(ProfileWrite, TextThatWouldBreakTheFileIsRefused) {
  WriteBytes(L"s.ini", "[A]\r\nx=1\r\n");
  const std::wstring f = W(L"s.ini");
  struct Case { const wchar_t* section; const wchar_t* key; const wchar_t* value; };
  // Each case would read back as something else: a line end starts a new line, a closing bracket
  // ends the section name early, an equals sign splits the key, and a leading bracket or semicolon
  // makes a header or a comment. The blank before the semicolon does not hide it. A bad key is
  // refused for a removal too, and a null section is refused as well.
  for (const Case& c : {Case{L"A", L"x", L"1\r\n[Evil]\r\ny=2"}, Case{L"A]", L"x", L"1"},
                        Case{L"A\nB", L"x", L"1"}, Case{L"A", L"k=v", L"1"}, Case{L"A", L"[B]", L"1"},
                        Case{L"A", L" ;c", L"1"}, Case{L"A", L"x\n", nullptr}, Case{nullptr, L"x", L"1"}}) {
    EXPECT_FALSE(WritePrivateProfileStringW(c.section, c.key, c.value, f.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"x", L"1", nullptr));
  EXPECT_EQ(ReadBytes(L"s.ini"), "[A]\r\nx=1\r\n");
}

TEST_F(ProfileWrite, FailuresLeaveTheFileAndNoTemporary) {
  // A missing directory is reported, not created; the entry count at the end of this test would
  // show it.
  EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"x", L"1", W(L"nodir\\a.ini").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"x", L"1", L"C:\\a.ini"));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_DRIVE);

  WriteBytes(L"ro.ini", "[A]\r\nx=1\r\n");
  // The directory itself stays writable, so replacing the file by a rename would still be
  // possible. The refusal has to come from the file's own mode.
  fs::permissions(N(L"ro.ini"), fs::perms::owner_read);
  EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"x", L"2", W(L"ro.ini").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(ReadBytes(L"ro.ini"), "[A]\r\nx=1\r\n");
  // One entry means that ro.ini is alone, with no temporary file left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

// Every write reads the file, changes it and stores it again. Without a lock around the whole
// sequence, two writers could start from the same content and the later one would drop the other's
// key.
TEST_F(ProfileWrite, ConcurrentWritersLoseNoKey) {
  const std::wstring f = W(L"c.ini");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        const std::wstring key = L"k" + std::to_wstring(t) + L"_" + std::to_wstring(i);
        WritePrivateProfileStringW(L"S", key.c_str(), L"v", f.c_str());
      }
    });
  for (auto& th : threads) th.join();
  wchar_t buf[4096];
  const DWORD n = GetPrivateProfileStringW(L"S", nullptr, L"", buf, 4096, f.c_str());
  // Each listed name ends in one counted zero, so 4 threads with 10 keys each give 40.
  EXPECT_EQ(std::count(buf, buf + n, L'\0'), 40);
}

}  // namespace

namespace {

// A file read as CP936 for its one byte that is not UTF-8 keeps its
// encoding: an edit that would leave bytes reading as UTF-8 (and so change
// every other line's text) is refused, and the file stays as it was.
TEST_F(ProfileWrite, AnEditThatWouldChangeTheEncodingIsRefused) {
  // The CP936 bytes of the name happen to be valid UTF-8 too; only the
  // stray byte makes the file CP936.
  const std::string bytes = "[A]\r\n\xE5\x90\x8D=1\r\nbad=\x81\r\n";
  WriteBytes(L"flip.ini", bytes);
  const std::wstring f = W(L"flip.ini");
  wchar_t keys[64];
  const DWORD n = GetPrivateProfileStringW(L"A", nullptr, L"", keys, 64, f.c_str());
  // The key list as read before any edit is the yardstick: a changed encoding would alter the text
  // of the non-ASCII name.
  const std::wstring before(keys, n);
  // Removing the key and replacing its value both take away the one stray byte. The cast gives the
  // list a single element type, which a bare nullptr beside a string would not.
  for (const wchar_t* value : {static_cast<const wchar_t*>(nullptr), L"fixed"}) {
    EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"bad", value, f.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    EXPECT_EQ(ReadBytes(L"flip.ini"), bytes);
  }
  // An edit that keeps the stray byte keeps the encoding and goes through.
  ASSERT_TRUE(WritePrivateProfileStringW(L"A", L"more", L"2", f.c_str()));
  EXPECT_EQ(ReadBytes(L"flip.ini"), bytes + "more=2\r\n");
  const DWORD m = GetPrivateProfileStringW(L"A", nullptr, L"", keys, 64, f.c_str());
  // The earlier names still read the same, with the new one after them.
  EXPECT_EQ(std::wstring(keys, m), before + std::wstring(L"more") + L'\0');
}

// A name or value outside Unicode is refused, never written as U+FFFD.
TEST_F(ProfileWrite, TextOutsideUnicodeIsRefused) {
  WriteBytes(L"u.ini", "[A]\r\nx=1\r\n");
  const std::wstring f = W(L"u.ini");
  const std::wstring surrogate(1, static_cast<wchar_t>(0xD800));
  // 0x110000 is one past the last Unicode code point, 0x10FFFF, and fits because wchar_t has 32
  // bits here. 0xD800 is half of a surrogate pair and no character by itself.
  const std::wstring beyond(1, static_cast<wchar_t>(0x110000));
  for (const std::wstring& bad : {surrogate, beyond}) {
    // The bad character is tried in the section, the key and the value in turn, since each of them
    // reaches the file.
    EXPECT_FALSE(WritePrivateProfileStringW((L"S" + bad).c_str(), L"x", L"1", f.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    EXPECT_FALSE(WritePrivateProfileStringW(L"A", (L"k" + bad).c_str(), L"1", f.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"x", (L"v" + bad).c_str(), f.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  }
  EXPECT_EQ(ReadBytes(L"u.ini"), "[A]\r\nx=1\r\n");
}

}  // namespace
