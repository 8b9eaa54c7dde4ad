/*
 * Runs CFile and CStdioFile against real files in a scratch directory, covering open modes, the
 * cause and system code of failures, seeking, and text stored as UTF-8. WriteBytes and ReadBytes
 * handle the raw bytes on one side while the classes work on the other, so a file is closed before
 * its bytes are compared. ThrownCause turns an expected exception into a number that can be
 * compared.
 */
#include <filesystem>
#include <memory>

#include "platform/mfc_file/cfile.h"
#include "platform/mfc_file/stdio_file.h"
#include "platform/win/winerror.h"
#include "print_cstring.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Cause = decltype(CFileException::none);

// Runs f and returns the cause of the CFileException* it throws (freed here).
template <class F>
int ThrownCause(F f, LONG* osError = nullptr) {
  try {
    f();
  } catch (CFileException* e) {
    // The cause and the system code are copied out before Delete, because e may not be read after
    // it.
    const int cause = e->m_cause;
    if (osError) *osError = e->m_lOsError;
    e->Delete();
    return cause;
  }
  // Reached only if f threw nothing. No cause has the value -1, so a missing throw fails the
  // caller's comparison.
  return -1;
}

class FileClasses : public TempDirTest {};

TEST_F(FileClasses, OpenModesCreateTruncateAndKeep) {
  CFile f;
  ASSERT_TRUE(f.Open(W(L"a.bin").c_str(), CFile::modeCreate | CFile::modeWrite));
  f.Write("hello", 5);
  f.Close();
  EXPECT_EQ(ReadBytes(L"a.bin"), "hello");

  // modeNoTruncate keeps the five bytes that modeCreate would otherwise drop. Writing starts at
  // position 0, so without SeekToEnd the "!" would replace the "h".
  ASSERT_TRUE(f.Open(W(L"a.bin").c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
  EXPECT_EQ(f.GetLength(), 5u);
  f.SeekToEnd();
  f.Write("!", 1);
  f.Close();
  EXPECT_EQ(ReadBytes(L"a.bin"), "hello!");

  ASSERT_TRUE(f.Open(W(L"a.bin").c_str(), CFile::modeCreate | CFile::modeWrite));
  f.Close();
  EXPECT_EQ(ReadBytes(L"a.bin"), "");
}

TEST_F(FileClasses, OpenFailuresFillTheException) {
  fs::create_directory(N(L"dir"));
  WriteBytes(L"ro", "x");
  // Only the owner's read bit stays, so the rows that write to or recreate the file must be
  // refused while a plain read still works.
  fs::permissions(N(L"ro"), fs::perms::owner_read);
  struct Case { std::wstring path; UINT flags; int cause; DWORD os; };
  // A missing last piece is fileNotFound, but a missing folder above it is badPath, even with
  // modeCreate, since creating a file does not create its parents. The drive letter row also ends
  // as badPath, and only the system code tells the two apart.
  for (const Case& c : {Case{W(L"none"), CFile::modeRead, CFileException::fileNotFound, ERROR_FILE_NOT_FOUND},
                        Case{W(L"no\\none"), CFile::modeRead, CFileException::badPath, ERROR_PATH_NOT_FOUND},
                        Case{W(L"no\\none"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath, ERROR_PATH_NOT_FOUND},
                        Case{W(L"dir"), CFile::modeRead, CFileException::accessDenied, ERROR_ACCESS_DENIED},
                        Case{W(L"ro"), CFile::modeWrite, CFileException::accessDenied, ERROR_ACCESS_DENIED},
                        Case{W(L"ro"), CFile::modeCreate | CFile::modeRead, CFileException::accessDenied, ERROR_ACCESS_DENIED},
                        Case{std::wstring(L"D:\\a.txt"), CFile::modeRead, CFileException::badPath, ERROR_INVALID_DRIVE}}) {
    CFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(c.path.c_str(), c.flags, &e));
    EXPECT_EQ(e.m_cause, c.cause) << qzplat::WideToUtf8(c.path);
    EXPECT_EQ(e.m_lOsError, static_cast<LONG>(c.os));
    EXPECT_EQ(e.m_strFileName, CString(c.path));
    // A failed Open must leave the object without a file.
    EXPECT_EQ(f.m_hFile, CFile::hFileNull);
    EXPECT_FALSE(f.Open(c.path.c_str(), c.flags));  // without an exception object too
  }
  CFile ro;
  EXPECT_TRUE(ro.Open(W(L"ro").c_str(), CFile::modeRead));
  // The row with modeCreate must fail before it truncates: the byte is still there.
  EXPECT_EQ(ReadBytes(L"ro"), "x");
}

TEST_F(FileClasses, ConstructorAndStaticsThrow) {
  LONG os = 0;
  EXPECT_EQ(ThrownCause([&] { CFile f(W(L"none").c_str(), CFile::modeRead); }, &os), CFileException::fileNotFound);
  EXPECT_EQ(os, static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(ThrownCause([&] { CFile::Remove(W(L"none").c_str()); }), CFileException::fileNotFound);
  WriteBytes(L"a", "1");
  WriteBytes(L"b", "2");
  // Rename does not replace an existing target. The rename to "c" that follows shows that "a"
  // survived the refusal.
  EXPECT_EQ(ThrownCause([&] { CFile::Rename(W(L"a").c_str(), W(L"b").c_str()); }), CFileException::genericException);
  CFile::Rename(W(L"a").c_str(), W(L"c").c_str());
  EXPECT_EQ(ReadBytes(L"c"), "1");
  CFile::Remove(W(L"c").c_str());
  EXPECT_FALSE(fs::exists(N(L"c")));

  // A thrown exception explains itself with the file's name.
  try {
    CFile f(W(L"none").c_str(), CFile::modeRead);
    FAIL();
  } catch (CException* e) {
    wchar_t msg[256];
    EXPECT_TRUE(e->GetErrorMessage(msg, 256));
    EXPECT_NE(std::wstring(msg).find(L"none"), std::wstring::npos);
    e->Delete();
  }
}

TEST_F(FileClasses, ReadWriteSeekAndLength) {
  CFile f(W(L"s.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite);
  f.Write("0123456789", 10);
  EXPECT_EQ(f.GetPosition(), 10u);
  // Offsets from the end are negative: 10 - 3 = 7. The next read asks for 8 bytes and gets the 3
  // that remain, and the end of the file is then a count of 0, not an exception.
  EXPECT_EQ(f.Seek(-3, CFile::end), 7u);
  char buf[8] = {};
  EXPECT_EQ(f.Read(buf, 8), 3u);
  EXPECT_STREQ(buf, "789");
  EXPECT_EQ(f.Read(buf, 8), 0u);
  EXPECT_EQ(f.Seek(2, CFile::begin), 2u);
  EXPECT_EQ(f.Seek(1, CFile::current), 3u);
  EXPECT_EQ(ThrownCause([&] { f.Seek(-1, CFile::begin); }), CFileException::badSeek);
  EXPECT_EQ(f.Seek(20, CFile::begin), 20u);  // past the end is allowed
  f.SetLength(4);
  EXPECT_EQ(f.GetLength(), 4u);
  EXPECT_EQ(f.GetFileName(), CString(L"s.bin"));
  EXPECT_EQ(f.GetFileTitle(), CString(L"s"));
  f.Close();
  f.Close();  // closing twice is harmless
  EXPECT_EQ(ReadBytes(L"s.bin"), "0123");
  // After Close there is no file behind the object, so Read throws instead of returning 0.
  EXPECT_EQ(ThrownCause([&] { f.Read(buf, 1); }), CFileException::invalidFile);

  CFile r(W(L"s.bin").c_str(), CFile::modeRead);
  EXPECT_EQ(ThrownCause([&] { r.Write("x", 1); }), CFileException::accessDenied);
}

TEST_F(FileClasses, StdioFileReadsLinesOfUtf8) {
  // One input holds a byte order mark, both kinds of line end, an empty line, a byte that is not
  // valid UTF-8 and a last line with no end.
  WriteBytes(L"t.txt", "\xEF\xBB\xBF第一行\r\nsecond\n\nbad\xFFz\nlast");
  CStdioFile f(W(L"t.txt").c_str(), CFile::modeRead);
  CString line;
  std::vector<std::wstring> lines;
  while (f.ReadString(line)) lines.push_back(line.str());
  // The mark is gone, CR LF counts as one line end, the bad byte becomes U+FFFD, and the
  // unfinished last line still counts as a line.
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"第一行", L"second", L"", L"bad\uFFFDz", L"last"}));
  EXPECT_FALSE(f.ReadString(line));
  // A failed read empties the string, so "last" does not linger in it.
  EXPECT_TRUE(line.IsEmpty());
}

TEST_F(FileClasses, StdioFileBufferReadKeepsTheLineEnd) {
  WriteBytes(L"t.txt", "ab\r\ncdefg\n");
  CStdioFile f(W(L"t.txt").c_str(), CFile::modeRead | CFile::typeText);
  // Room for three characters and the zero. "ab" and its newline just fit, while "cdefg" has to
  // come out in two calls.
  wchar_t buf[4];
  EXPECT_STREQ(f.ReadString(buf, 4), L"ab\n");
  EXPECT_STREQ(f.ReadString(buf, 4), L"cde");  // cut at the buffer
  EXPECT_STREQ(f.ReadString(buf, 4), L"fg\n");
  EXPECT_EQ(f.ReadString(buf, 4), nullptr);

  CStdioFile b(W(L"t.txt").c_str(), CFile::modeRead | CFile::typeBinary);
  CString line;
  ASSERT_TRUE(b.ReadString(line));
  EXPECT_EQ(line, CString(L"ab\r"));  // binary mode keeps the CR
}

TEST_F(FileClasses, StdioFileWritesUtf8AndMixesWithBinaryAccess) {
  {
    // The inner scope destroys f, which must put the text on disk before ReadBytes looks.
    CStdioFile f(W(L"w.txt").c_str(), CFile::modeCreate | CFile::modeWrite);
    f.WriteString(L"墙,梁\n");
    f.WriteString(L"1;2");
  }
  // Each Chinese character takes three bytes, so the first line is 3 + 1 + 3 + 1 = 8 bytes long,
  // the position expected below.
  EXPECT_EQ(ReadBytes(L"w.txt"), "\xE5\xA2\x99,\xE6\xA2\x81\n1;2");

  CStdioFile f(W(L"w.txt").c_str(), CFile::modeReadWrite);
  CString line;
  ASSERT_TRUE(f.ReadString(line));
  // The position is where the line ended, not where reading ahead stopped.
  EXPECT_EQ(f.GetPosition(), 8u);
  char c = 0;
  EXPECT_EQ(f.Read(&c, 1), 1u);
  EXPECT_EQ(c, '1');
  // The one-byte Read left the position at 9, inside the second line, so the append has to move to
  // the end first.
  f.SeekToEnd();
  f.WriteString(L";3\n");
  f.SeekToBegin();
  ASSERT_TRUE(f.ReadString(line));
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(line, CString(L"1;2;3"));
}

}  // namespace
