/*
 * Checks directory searches, first through FindFirstFileW and FindNextFileW and then through
 * CFileFind on the same set of files. The fixture fills a directory with names that differ in
 * case, extension and length, and the tests compare exact lists, so order counts too. The two
 * interfaces need different loops: the Win32 one has an entry as soon as the search opens, while
 * CFileFind has none until its first step.
 */
#include <filesystem>
#include <vector>

#include "platform/mfc_file/file_find.h"
#include "platform/win/fileapi.h"
#include "platform/win/winerror.h"
#include "print_cstring.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

class FindFiles : public TempDirTest {
 protected:
  void SetUp() override {
    // The base class goes first, since the files below are written into the directory it sets up.
    TempDirTest::SetUp();
    for (const wchar_t* n : {L"b.dwg", L"A.DWG", L"a.dwg.bak", L"c.dwgx", L"readme", L"块构件1.dwg", L"x1.txt", L"x12.txt"})
      WriteBytes(n, "12345");
    // A directory with a file's extension shows that a pattern looks at names only, so "*.dwg"
    // lists it too.
    fs::create_directory(N(L"sub.dwg"));
  }

  std::vector<std::wstring> Listed(const std::wstring& pattern) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW(W(pattern).c_str(), &d);
    // No match gives an empty list, so a caller cannot tell it from a failed search.
    if (h == INVALID_HANDLE_VALUE) return names;
    do names.push_back(d.cFileName);
    while (FindNextFileW(h, &d));
    // Checks that the loop ended because the names ran out and not on some other error. It comes
    // before FindClose, which could change the code.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(h));
    return names;
  }
};

using Names = std::vector<std::wstring>;

TEST_F(FindFiles, WildcardsMatchRegardlessOfCaseInNameOrder) {
  struct Case { const wchar_t* pattern; Names expected; };
  for (const Case& c : {
           // A pattern must cover the whole name, so "*.dwg" leaves out "a.dwg.bak" and "c.dwgx".
           // A "?" stands for one character, which is why "x12.txt" is missing from the second
           // row.
           Case{L"*.dwg", {L"A.DWG", L"b.dwg", L"sub.dwg", L"块构件1.dwg"}},
           Case{L"x?.txt", {L"x1.txt"}},
           Case{L"x*.txt", {L"x1.txt", L"x12.txt"}},
           Case{L"*.dwg*", {L"A.DWG", L"a.dwg.bak", L"b.dwg", L"c.dwgx", L"sub.dwg", L"块构件1.dwg"}},
           Case{L"read*", {L"readme"}},
           Case{L"readme.*", {L"readme"}},  // ".*" also matches no extension
           Case{L"块*", {L"块构件1.dwg"}},
           Case{L"*", {L".", L"..", L"A.DWG", L"a.dwg.bak", L"b.dwg", L"c.dwgx", L"readme", L"sub.dwg", L"x1.txt",
                       L"x12.txt", L"块构件1.dwg"}}}) {
    EXPECT_EQ(Listed(c.pattern), c.expected) << qzplat::WideToUtf8(c.pattern);
  }
  EXPECT_EQ(Listed(L"*.*"), Listed(L"*"));
}

TEST_F(FindFiles, DataDescribesTheEntry) {
  WIN32_FIND_DATAW d;
  HANDLE h = FindFirstFileW(W(L"b.dwg").c_str(), &d);  // no wildcard: that one name
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(d.cFileName, L"b.dwg");
  EXPECT_EQ(d.nFileSizeLow, 5u);
  EXPECT_EQ(d.dwFileAttributes, FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_GT(d.ftLastWriteTime.dwHighDateTime, 0u);
  EXPECT_FALSE(FindNextFileW(h, &d));
  FindClose(h);

  h = FindFirstFileW(W(L"sub*").c_str(), &d);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(d.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
  FindClose(h);
}

TEST_F(FindFiles, FailuresSayWhy) {
  struct Case { std::wstring pattern; DWORD error; };
  // A missing folder differs from a folder without a match. A trailing separator fails even though
  // "sub.dwg" exists, and a wildcard is refused outside the last piece.
  for (const Case& c : {Case{W(L"*.xls"), ERROR_FILE_NOT_FOUND},
                        Case{W(L"none.dwg"), ERROR_FILE_NOT_FOUND},
                        Case{W(L"nodir\\*.dwg"), ERROR_PATH_NOT_FOUND},
                        Case{W(L"sub.dwg\\"), ERROR_FILE_NOT_FOUND},
                        Case{W(L"no*dir\\*.dwg"), ERROR_INVALID_NAME},
                        Case{std::wstring(L"C:\\*.dwg"), ERROR_INVALID_DRIVE}}) {
    WIN32_FIND_DATAW d;
    EXPECT_EQ(FindFirstFileW(c.pattern.c_str(), &d), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), c.error) << qzplat::WideToUtf8(c.pattern);
  }
  WIN32_FIND_DATAW d;
  int local = 0;
  // The address of a local is not null, yet it is no open search, so it has to be recognised as
  // foreign.
  EXPECT_FALSE(FindNextFileW(&local, &d));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FindClose(&local));
}

TEST_F(FindFiles, ListingIsTakenWhole) {
  // Deleting while walking neither skips nor repeats a name.
  std::vector<std::wstring> seen;
  WIN32_FIND_DATAW d;
  HANDLE h = FindFirstFileW(W(L"x*.txt").c_str(), &d);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  do {
    seen.push_back(d.cFileName);
    // The file goes while the search is still open, and the next step must still give "x12.txt".
    DeleteFileW(W(d.cFileName).c_str());
  } while (FindNextFileW(h, &d));
  FindClose(h);
  EXPECT_EQ(seen, (Names{L"x1.txt", L"x12.txt"}));
}

TEST_F(FindFiles, FileFindLoopSeesTheLastNameToo) {
  CFileFind finder;
  std::vector<std::wstring> names, paths, titles;
  BOOL more = finder.FindFile(W(L"*.dwg").c_str());
  EXPECT_TRUE(more);
  EXPECT_TRUE(finder.GetFileName().IsEmpty());  // nothing until the first step
  while (more) {
    // FindNextFile loads an entry and returns whether another one follows. For the last entry it
    // returns FALSE with valid data, so the body must step first and read afterwards.
    more = finder.FindNextFile();
    if (finder.IsDirectory()) continue;
    names.push_back(finder.GetFileName().str());
    paths.push_back(finder.GetFilePath().str());
    titles.push_back(finder.GetFileTitle().str());
  }
  EXPECT_EQ(names, (Names{L"A.DWG", L"b.dwg", L"块构件1.dwg"}));
  EXPECT_EQ(paths.back(), wroot_ + L"\\块构件1.dwg");
  EXPECT_EQ(titles, (Names{L"A", L"b", L"块构件1"}));
  EXPECT_EQ(finder.GetRoot(), CString(wroot_));
  // The finder still holds the last entry after the loop, and each file was written with five
  // bytes.
  EXPECT_EQ(finder.GetLength(), 5u);
}

TEST_F(FindFiles, FileFindDotsAndMasks) {
  CFileFind finder;
  BOOL more = finder.FindFile(W(L"*.*").c_str());
  int dots = 0, dirs = 0, files = 0;
  while (more) {
    more = finder.FindNextFile();
    // The dot entries are directories as well, so they must be tested first or dirs would come out
    // as 3.
    if (finder.IsDots()) ++dots;
    else if (finder.IsDirectory()) ++dirs;
    else if (finder.MatchesMask(FILE_ATTRIBUTE_ARCHIVE)) ++files;
  }
  EXPECT_EQ(dots, 2);
  EXPECT_EQ(dirs, 1);
  EXPECT_EQ(files, 8);

  // Using the same finder again drops the earlier search, so no old path is left after the
  // failure.
  EXPECT_FALSE(finder.FindFile(W(L"*.xls").c_str()));
  EXPECT_FALSE(finder.FindNextFile());
  EXPECT_TRUE(finder.GetFilePath().IsEmpty());
}

}  // namespace
