/*
 * Checks the Win32 calls that create, delete, copy, move and describe files, along with temporary
 * names and module paths. Most tests prepare a scratch directory through std::filesystem, make the
 * call with a Windows-style path, and then look at both the result and GetLastError. The error
 * code matters as much as the failure, since it tells a missing file, a missing folder and a
 * refused access apart. After a refusal, several tests also confirm that the files involved are
 * unchanged.
 */
#include <sys/stat.h>

#include <cerrno>

#include <filesystem>

#include "platform/win/fileapi.h"
#include "platform/win/shell_paths.h"
#include "platform/win/winerror.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

class FileOps : public TempDirTest {
 protected:
  void MakeReadOnly(const std::wstring& rel) const {
    // Takes away the three write bits and leaves the others as they were, so the file can still be
    // read back afterwards.
    fs::permissions(N(rel), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
};

TEST_F(FileOps, CreateDirectoryMakesOneLevelAndReportsWhyNot) {
  EXPECT_TRUE(CreateDirectoryW(W(L"云检查").c_str(), nullptr));
  EXPECT_TRUE(fs::is_directory(N(L"云检查")));

  // Clearing the code first means the check below cannot pass on a value left by an earlier call.
  SetLastError(0);
  EXPECT_FALSE(CreateDirectoryW(W(L"云检查").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);

  // A plain file that holds the name gives the same code as a directory that does.
  WriteBytes(L"file", "x");
  EXPECT_FALSE(CreateDirectoryW(W(L"file").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);

  EXPECT_FALSE(CreateDirectoryW(W(L"missing\\level").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

  EXPECT_FALSE(CreateDirectoryW(L"C:\\QZ", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_DRIVE);
}

TEST_F(FileOps, ShCreateDirectoryMakesEveryLevel) {
  const std::wstring deep = W(L"Userdata\\块构件图纸\\2010\\");
  // This call returns the error code itself, not a BOOL, so success is ERROR_SUCCESS, which is
  // zero. The path also ends in a backslash, which must not count as another level.
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, deep.c_str(), nullptr), static_cast<int>(ERROR_SUCCESS));
  EXPECT_TRUE(fs::is_directory(N(L"Userdata/块构件图纸/2010")));
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, deep.c_str(), nullptr), static_cast<int>(ERROR_ALREADY_EXISTS));

  WriteBytes(L"plain", "x");
  // A file in the place of the last level gives ERROR_FILE_EXISTS, where a directory gave
  // ERROR_ALREADY_EXISTS. A file in the place of a parent is a path that cannot be found.
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, W(L"plain").c_str(), nullptr), static_cast<int>(ERROR_FILE_EXISTS));
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, W(L"plain\\below").c_str(), nullptr), static_cast<int>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, L"relative\\dir", nullptr), static_cast<int>(ERROR_BAD_PATHNAME));
  // Looks in the current directory, where a relative path would have ended up.
  EXPECT_FALSE(fs::exists("relative"));
}

TEST_F(FileOps, RemoveDirectoryNeedsAnEmptyDirectory) {
  fs::create_directories(N(L"d/sub"));
  WriteBytes(L"f", "x");
  EXPECT_FALSE(RemoveDirectoryW(W(L"d").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
  // The name exists but is not a directory, which has its own code, different from the one for a
  // missing name.
  EXPECT_FALSE(RemoveDirectoryW(W(L"f").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
  EXPECT_FALSE(RemoveDirectoryW(W(L"none").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(RemoveDirectoryW(W(L"d\\sub").c_str()));
  EXPECT_FALSE(fs::exists(N(L"d/sub")));
}

TEST_F(FileOps, DeleteFileCodes) {
  WriteBytes(L"quantitycheck.qzdb", "db");
  EXPECT_TRUE(DeleteFileW(W(L"quantitycheck.qzdb").c_str()));
  EXPECT_FALSE(fs::exists(N(L"quantitycheck.qzdb")));

  struct Case { std::wstring path; DWORD error; };
  fs::create_directory(N(L"dir"));
  WriteBytes(L"ro", "x");
  MakeReadOnly(L"ro");
  // The first row names the file deleted just above, so a second delete reports it as missing.
  for (const Case& c : {Case{W(L"quantitycheck.qzdb"), ERROR_FILE_NOT_FOUND},
                        Case{W(L"nodir\\x.qzdb"), ERROR_PATH_NOT_FOUND},
                        Case{W(L"dir"), ERROR_ACCESS_DENIED},
                        Case{W(L"ro"), ERROR_ACCESS_DENIED},
                        Case{L"C:\\x", ERROR_INVALID_DRIVE}}) {
    SetLastError(0);
    EXPECT_FALSE(DeleteFileW(c.path.c_str()));
    EXPECT_EQ(GetLastError(), c.error) << qzplat::WideToUtf8(c.path);
  }
  EXPECT_TRUE(fs::exists(N(L"ro")));
}

TEST_F(FileOps, CopyFileHonoursFailIfExistsAndKeepsModeAndTime) {
  // The length is given because a plain literal would end at the embedded zero and hide a copy
  // that stops there.
  WriteBytes(L"src.dwg", std::string("a\0b", 3));
  fs::permissions(N(L"src.dwg"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
  // Five hours back is far enough that a copy stamped with the current time could not match.
  const auto mtime = fs::last_write_time(N(L"src.dwg")) - std::chrono::hours(5);
  fs::last_write_time(N(L"src.dwg"), mtime);

  // The last argument is the fail-if-exists flag. TRUE does no harm here, as the target does not
  // exist yet.
  EXPECT_TRUE(CopyFileW(W(L"src.dwg").c_str(), W(L"copy.dwg").c_str(), TRUE));
  EXPECT_EQ(ReadBytes(L"copy.dwg"), std::string("a\0b", 3));
  EXPECT_EQ(fs::status(N(L"copy.dwg")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
  EXPECT_EQ(fs::last_write_time(N(L"copy.dwg")), mtime);

  WriteBytes(L"copy.dwg", "old");
  EXPECT_FALSE(CopyFileW(W(L"src.dwg").c_str(), W(L"copy.dwg").c_str(), TRUE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  // The refused copy must not have touched the target.
  EXPECT_EQ(ReadBytes(L"copy.dwg"), "old");

  EXPECT_TRUE(CopyFileW(W(L"src.dwg").c_str(), W(L"copy.dwg").c_str(), FALSE));
  EXPECT_EQ(ReadBytes(L"copy.dwg"), std::string("a\0b", 3));

  // A file copied onto itself stays whole.
  EXPECT_TRUE(CopyFileW(W(L"src.dwg").c_str(), W(L"src.dwg").c_str(), FALSE));
  EXPECT_EQ(ReadBytes(L"src.dwg"), std::string("a\0b", 3));
}

TEST_F(FileOps, CopyFileFailuresLeaveNothingBehind) {
  WriteBytes(L"src", "data");
  fs::create_directory(N(L"dir"));
  WriteBytes(L"ro", "keep");
  MakeReadOnly(L"ro");
  struct Case { std::wstring from, to; DWORD error; };
  // The rows go through a missing source, a missing folder on either side, a directory on either
  // side and a read-only target. Three of them aim at "x", which must not exist afterwards.
  for (const Case& c : {Case{W(L"none"), W(L"x"), ERROR_FILE_NOT_FOUND},
                        Case{W(L"nodir\\none"), W(L"x"), ERROR_PATH_NOT_FOUND},
                        Case{W(L"src"), W(L"nodir\\x"), ERROR_PATH_NOT_FOUND},
                        Case{W(L"dir"), W(L"x"), ERROR_ACCESS_DENIED},
                        Case{W(L"src"), W(L"dir"), ERROR_ACCESS_DENIED},
                        Case{W(L"src"), W(L"ro"), ERROR_ACCESS_DENIED}}) {
    EXPECT_FALSE(CopyFileW(c.from.c_str(), c.to.c_str(), FALSE));
    EXPECT_EQ(GetLastError(), c.error) << qzplat::WideToUtf8(c.from + L" -> " + c.to);
  }
  EXPECT_EQ(ReadBytes(L"ro"), "keep");
  // src, dir and ro: no temporary file is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 3);
}

TEST_F(FileOps, MoveFileReplacesOnlyWhenAsked) {
  WriteBytes(L"a", "A");
  WriteBytes(L"b", "B");
  EXPECT_FALSE(MoveFileExW(W(L"a").c_str(), W(L"b").c_str(), 0));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // MoveFileW takes no flags and refuses an existing target just as flags of 0 do.
  EXPECT_FALSE(MoveFileW(W(L"a").c_str(), W(L"b").c_str()));
  EXPECT_EQ(ReadBytes(L"b"), "B");

  EXPECT_TRUE(MoveFileExW(W(L"a").c_str(), W(L"b").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_FALSE(fs::exists(N(L"a")));
  EXPECT_EQ(ReadBytes(L"b"), "A");

  fs::create_directory(N(L"dir"));
  // The replace flag covers files only: a directory as the target is still refused.
  EXPECT_FALSE(MoveFileExW(W(L"b").c_str(), W(L"dir").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(MoveFileExW(W(L"none").c_str(), W(L"c").c_str(), 0));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // A move put off until restart is refused as a bad parameter and not carried out at once.
  EXPECT_FALSE(MoveFileExW(W(L"b").c_str(), W(L"c").c_str(), MOVEFILE_DELAY_UNTIL_REBOOT));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

  // Directories move too, with what they hold.
  WriteBytes(L"dir/in", "x");
  EXPECT_TRUE(MoveFileW(W(L"dir").c_str(), W(L"模板").c_str()));
  EXPECT_EQ(ReadBytes(L"模板/in"), "x");
}

TEST_F(FileOps, AttributesAndExistence) {
  WriteBytes(L"f.ini", "x");
  WriteBytes(L"ro.ini", "x");
  MakeReadOnly(L"ro.ini");
  fs::create_directory(N(L"d"));

  EXPECT_EQ(GetFileAttributesW(W(L"d").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  // An ordinary file reports the archive bit, not zero, and the read-only bit is added to it for
  // the next file.
  EXPECT_EQ(GetFileAttributesW(W(L"f.ini").c_str()), FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(GetFileAttributesW(W(L"ro.ini").c_str()), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
  // The failure value is the same for both missing paths, so only the last error shows whether the
  // file or its folder is absent.
  EXPECT_EQ(GetFileAttributesW(W(L"none").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetFileAttributesW(W(L"no\\none").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

  EXPECT_TRUE(PathFileExistsW(W(L"f.ini").c_str()));
  EXPECT_TRUE(PathFileExistsW((W(L"d") + L"\\").c_str()));
  EXPECT_TRUE(PathFileExistsW(W(L"F.INI").c_str()));  // names match regardless of case
  EXPECT_FALSE(PathFileExistsW(nullptr));
  // The result is the directory attribute bit, not TRUE, so callers may test it for nonzero but
  // not compare it with TRUE.
  EXPECT_EQ(PathIsDirectoryW(W(L"d").c_str()), static_cast<BOOL>(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_FALSE(PathIsDirectoryW(W(L"f.ini").c_str()));
}

TEST(TempFiles, TempPathAndUniqueNames) {
  wchar_t small[2];
  // With too small a buffer the call returns the size it needs, terminating zero included. On
  // success it returns the length without the zero, hence need - 1 below.
  const DWORD need = GetTempPathW(2, small);
  std::wstring dir(need, L'\0');
  EXPECT_EQ(GetTempPathW(need, dir.data()), need - 1);
  dir.resize(need - 1);
  EXPECT_EQ(dir.back(), L'/');

  wchar_t name[MAX_PATH];
  // Only the first three letters of the prefix are used, so "QZcheck" gives "QZc". A number of 0
  // asks for a unique name and creates the file, which the test then has to delete.
  const UINT n = GetTempFileNameW(dir.c_str(), L"QZcheck", 0, name);
  ASSERT_NE(n, 0u);
  const std::wstring made = name;
  EXPECT_EQ(made.rfind(dir + L"QZc", 0), 0u);
  EXPECT_EQ(made.substr(made.size() - 4), L".tmp");
  EXPECT_TRUE(PathFileExistsW(name));
  EXPECT_TRUE(DeleteFileW(name));

  // With a number given, the name is only put together, in hexadecimal, and the folder is not
  // needed. With 0 the file must be created, so a missing folder is an error.
  EXPECT_EQ(GetTempFileNameW(L"/x", L"ab", 0x1A2B, name), 0x1A2Bu);
  EXPECT_STREQ(name, L"/x/ab1A2B.tmp");
  EXPECT_EQ(GetTempFileNameW(L"/no/such/dir", L"ab", 0, name), 0u);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(ModuleFile, ProgramAndRegisteredModules) {
  wchar_t buf[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH);
  ASSERT_GT(n, 0u);
  // The running program itself, by its full path.
  const std::wstring program = buf;
  EXPECT_EQ(program[0], L'/');
  EXPECT_EQ(program.substr(program.rfind(L'/') + 1), qzplat::Utf8ToWide(program_invocation_short_name));
  EXPECT_TRUE(PathFileExistsW(buf));

  // The handle is a made-up value that serves only as a key and is never followed as a pointer.
  auto* module = reinterpret_cast<HMODULE>(0x1234);
  EXPECT_EQ(GetModuleFileNameW(module, buf, MAX_PATH), 0u);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  qzplat::RegisterModuleFileName(module, L"/opt/qz/qzeditother.arx");
  EXPECT_EQ(GetModuleFileNameW(module, buf, MAX_PATH), 23u);
  EXPECT_STREQ(buf, L"/opt/qz/qzeditother.arx");
  // Five places hold four characters and the zero, so the path is cut to "/opt". The return value
  // equals the buffer size, which is how a caller notices the cut.
  EXPECT_EQ(GetModuleFileNameW(module, buf, 5), 5u);
  EXPECT_STREQ(buf, L"/opt");
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  qzplat::RegisterModuleFileName(module, nullptr);
}

}  // namespace
