// The block template archive reader (CZipFileManager::Extract). The input is
// the archive's bytes; it is read into a folder that already holds the
// blocks "a.dwg" and "ab.dwg", and the overwrite question says yes to every
// name of even length. Checks: nothing lands outside the folder; the folder holds only
// the old block and the entries named written, each a plain block file name
// of the size the archive gives for it; no unfinished ".part" file stays; a
// block left or refused keeps its old bytes; a refused archive has a message,
// and a read one has every entry written or left.
#include <zip.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/text/encoding.h"
#include "platform/win/path_map.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_files.h"
#include "tools/ZipFileManager.h"

namespace fs = std::filesystem;

namespace {

const char* const kOldBlocks[] = {"a.dwg", "ab.dwg"};  // the question leaves the first, replaces the second
const std::string kOldBytes = "old block";

CString Wide(const std::string& utf8) { return CString(qzplat::Utf8ToWide(utf8).c_str()); }

// Names are matched regardless of case, as the folder's files are.
bool Has(const CStringArray& list, const std::string& name) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i].CompareNoCase(Wide(name)) == 0) return true;
  return false;
}

// The size libzip states for the entry of that name.
std::uint64_t StatedSize(const fs::path& archive, const CString& name) {
  int err = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &err);
  QZ_FUZZ_CHECK(z != nullptr);
  zip_stat_t st;
  zip_stat_init(&st);
  const bool found = zip_stat(z, qzplat::WideToUtf8(name.GetString()).c_str(), ZIP_FL_ENC_GUESS, &st) == 0;
  zip_discard(z);
  QZ_FUZZ_CHECK(found && (st.valid & ZIP_STAT_SIZE));
  return st.size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const fs::path archive = qzfuzz::WriteFile("t.zip", qzfuzz::Bytes(data, size));
  const fs::path folder = qzfuzz::Folder() / "dst";
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const char* name : kOldBlocks) qzfuzz::WriteFile(std::string("dst/") + name, kOldBytes);

  CZipFileManager zip;
  const int ok = zip.Extract(Wide(archive.string()), Wide(folder.string()),
                             [](const CString& name) { return name.GetLength() % 2 == 0; });

  // Only the archive and the folder lie beside each other.
  for (const fs::directory_entry& e : fs::directory_iterator(qzfuzz::Folder()))
    QZ_FUZZ_CHECK(e.path().filename() == "t.zip" || e.path().filename() == "dst");
  std::set<std::string> present;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    present.insert(name);
    QZ_FUZZ_CHECK(e.is_regular_file() && !e.is_symlink());
    QZ_FUZZ_CHECK(name.size() < 5 || name.compare(name.size() - 5, 5, ".part") != 0);
    if (Has(zip.Written(), name)) continue;
    QZ_FUZZ_CHECK(name == kOldBlocks[0] || name == kOldBlocks[1]);
    QZ_FUZZ_CHECK(qzfuzz::ReadFile(e.path()) == kOldBytes);
  }
  for (const char* name : kOldBlocks) QZ_FUZZ_CHECK(present.count(name) == 1);
  for (int i = 0; i < zip.Written().GetSize(); ++i) {
    const CString& name = zip.Written()[i];
    QZ_FUZZ_CHECK(CZipFileManager::CheckEntryName(name).IsEmpty());
    const std::optional<std::string> file = qzplat::NativePath((Wide(folder.string()) + L"\\" + name).GetString());
    QZ_FUZZ_CHECK(file && fs::is_regular_file(*file));
    QZ_FUZZ_CHECK(fs::file_size(*file) == StatedSize(archive, name));
  }
  for (int i = 0; i < zip.Skipped().GetSize(); ++i) QZ_FUZZ_CHECK(zip.Skipped()[i].GetLength() % 2 == 1);
  if (!ok) {
    QZ_FUZZ_CHECK(!zip.GetLastError().IsEmpty());
    return 0;
  }
  QZ_FUZZ_CHECK(zip.GetLastError().IsEmpty());
  int err = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &err);
  QZ_FUZZ_CHECK(z != nullptr);
  const zip_int64_t count = zip_get_num_entries(z, 0);
  zip_discard(z);
  QZ_FUZZ_CHECK(count == zip.Written().GetSize() + zip.Skipped().GetSize());
  return 0;
}
