// The template archive: export and import round trip, and refused archives
// that write nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text/encoding.h"
#include "tools/ZipFileManager.h"

namespace fs = std::filesystem;

namespace {

// Runs CZipFileManager against real files in a temporary directory that each test gets for itself.
// Blocks are written under src or packed straight into an archive by MakeZip, then extracted into
// dst, and the tests compare the files found there with what went in. MakeZip goes to libzip
// directly, so an archive can hold names and link entries that the export would not be asked to
// make. The directory is removed after each test.
class ZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // files.
    root_ = fs::temp_directory_path() / ("qz_zip_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A directory left by an earlier run with the same process id would make the emptiness checks
    // on dst fail.
    fs::remove_all(root_);
    fs::create_directories(root_ / "src");
    fs::create_directories(root_ / "dst");
  }
  void TearDown() override { fs::remove_all(root_); }
  CString W(const fs::path& p) const { return CString(qzplat::Utf8ToWide(p.string()).c_str()); }
  // The stream is a temporary, so the file is flushed and closed by the end of the statement and
  // can be read at once. Binary mode keeps the bytes as given.
  void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // An archive written directly, with entries named as given.
  fs::path MakeZip(const std::vector<std::pair<std::string, std::string>>& entries, bool link = false) {
    const fs::path path = root_ / "t.zip";
    int err = 0;
    // ZIP_TRUNCATE drops the entries of an existing t.zip, since a test may call this several
    // times with the same path.
    zip_t* z = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, data] : entries) {
      // libzip reads the buffer only in zip_close, when the caller's strings need not exist any
      // more, so it gets a copy. The last argument 1 of zip_source_buffer makes libzip release it
      // with free, hence malloc. The extra byte avoids a request for zero bytes when the data is
      // empty; it is not stored.
      char* copy = static_cast<char*>(malloc(data.size() + 1));
      memcpy(copy, data.data(), data.size());
      zip_source_t* s = zip_source_buffer(z, copy, data.size(), 1);
      const zip_int64_t i = zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8);
      // For Unix entries the file mode sits in the upper 16 bits of the external attributes.
      // S_IFLNK there makes the entry a symbolic link, although its name and data look like any
      // other's.
      if (link) zip_file_set_external_attributes(z, i, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    zip_close(z);
    return path;
  }
  fs::path root_;
};

TEST_F(ZipTest, ExportThenImportRestoresEveryBlock) {
  Write(root_ / "src" / "柱组.dwg", "one");
  Write(root_ / "src" / "块构件1.dwg", "two");
  CStringArray paths;
  paths.Add(W(root_ / "src" / "柱组.dwg"));
  paths.Add(W(root_ / "src" / "块构件1.dwg"));
  CZipFileManager zip;
  ASSERT_EQ(zip.Zip(W(root_ / "块构件模板.zip"), paths), 1) << zip.GetLastError().ToUtf8();
  // A finished export must not leave its .part file beside the archive.
  EXPECT_FALSE(fs::exists(root_ / "块构件模板.zip.part"));
  // No question callback is needed here, because dst is empty and nothing can be replaced.
  ASSERT_EQ(zip.Extract(W(root_ / "块构件模板.zip"), W(root_ / "dst"), nullptr), 1) << zip.GetLastError().ToUtf8();
  EXPECT_EQ(Read(root_ / "dst" / "柱组.dwg"), "one");
  EXPECT_EQ(Read(root_ / "dst" / "块构件1.dwg"), "two");
}

TEST_F(ZipTest, ExistingBlockIsReplacedOnlyAfterYes) {
  const fs::path zipPath = MakeZip({{"a.dwg", "new"}, {"b.dwg", "new"}});
  Write(root_ / "dst" / "a.dwg", "old");
  Write(root_ / "dst" / "b.dwg", "old");
  CZipFileManager zip;
  // The callback answers yes for b.dwg only. A refusal is not an error: Extract still returns 1,
  // keeps the old a.dwg and counts it in Skipped.
  ASSERT_EQ(zip.Extract(W(zipPath), W(root_ / "dst"), [](const CString& n) { return n == L"b.dwg"; }), 1);
  EXPECT_EQ(Read(root_ / "dst" / "a.dwg"), "old");
  EXPECT_EQ(Read(root_ / "dst" / "b.dwg"), "new");
  EXPECT_EQ(zip.Skipped().GetSize(), 1);
}

TEST_F(ZipTest, RefusedArchivesWriteNothingAndNameTheEntry) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> entries;
    bool link;
    const char* named;
  };
  // Each archive holds a good ok.dwg, in most cases ahead of the bad entry, so an extraction that
  // wrote entries while checking them would leave ok.dwg behind. In the last case the name is fine
  // and only the link mode is wrong.
  const Case cases[] = {
      {{{"ok.dwg", "x"}, {"../evil.dwg", "x"}}, false, "../evil.dwg"},
      {{{"ok.dwg", "x"}, {"/tmp/evil.dwg", "x"}}, false, "/tmp/evil.dwg"},
      {{{"ok.dwg", "x"}, {"C:\\evil.dwg", "x"}}, false, "C:\\evil.dwg"},
      {{{"ok.dwg", "x"}, {"readme.txt", "x"}}, false, "readme.txt"},
      {{{"ok.dwg", "x"}}, true, "ok.dwg"},
  };
  for (const Case& c : cases) {
    const fs::path zipPath = MakeZip(c.entries, c.link);
    CZipFileManager zip;
    EXPECT_EQ(zip.Extract(W(zipPath), W(root_ / "dst"), nullptr), 0);
    // Find gives -1 when the text is absent, so the message has to contain the name of the refused
    // entry.
    EXPECT_NE(zip.GetLastError().Find(CString(qzplat::Utf8ToWide(c.named).c_str())), -1) << zip.GetLastError().ToUtf8();
    EXPECT_TRUE(fs::is_empty(root_ / "dst")) << c.named;
    // Seen from dst, ../evil.dwg is this path; looking into dst alone would not show a file
    // written there.
    EXPECT_FALSE(fs::exists(root_ / "evil.dwg"));
  }
}

TEST_F(ZipTest, BrokenArchiveIsRefused) {
  Write(root_ / "t.zip", "not a zip");
  CZipFileManager zip;
  EXPECT_EQ(zip.Extract(W(root_ / "t.zip"), W(root_ / "dst"), nullptr), 0);
  EXPECT_FALSE(zip.GetLastError().IsEmpty());
  EXPECT_TRUE(fs::is_empty(root_ / "dst"));
}

}  // namespace
