/*
 * Packs drawing files into a flat zip and unpacks such a zip into a folder through libzip. Both
 * directions write to a ".part" file and rename it when complete. Extract makes two passes: the
 * first validates every entry and collects index, name and stated size, the second writes from
 * that list. The static wrappers run these methods on a local object and show its error text in a
 * message box.
 */
#include "tools/ZipFileManager.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/win/path_map.h"
#include "platform/win/shell_paths.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "tools/BlockFolder.h"

namespace {

CString FileNameOf(const CString& path) {
  // ReverseFind gives -1 when the character is absent, so the larger result is the last separator
  // of either kind. "C:\a/b.dwg" gives 2 and 4, hence "b.dwg"; a bare name gives -1 and is
  // returned whole.
  const int cut = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
  return cut >= 0 ? path.Mid(cut + 1) : path;
}

struct ZipCloser {
  // zip_discard drops pending changes, so an early return in Zip closes the archive without
  // writing it.
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

// The first matching test decides the message: "/a.dwg" is reported as an absolute path although
// the folder test would refuse it too. The ".." test matches anywhere, so "a..b.dwg" is refused as
// well.
CString CZipFileManager::CheckEntryName(const CString& name) {
  if (name.IsEmpty()) return L"名称为空";
  if (name[0] == L'/' || name[0] == L'\\') return L"是绝对路径";
  if (name.GetLength() >= 2 && name[1] == L':') return L"含有盘符";
  if (name.Find(L"..") >= 0) return L"含有\"..\"";
  if (name.Find(L'/') >= 0 || name.Find(L'\\') >= 0) return L"含有文件夹";
  // The length test refuses a bare ".dwg", which would leave an empty block name.
  if (name.GetLength() <= 4 || name.Right(4).CompareNoCase(L".dwg") != 0) return L"不是块构件文件(*.dwg)";
  const CString why = blockgj::CheckBlockName(name.Left(name.GetLength() - 4));
  if (!why.IsEmpty()) return L"不是有效的块构件名称";
  return L"";
}

int CZipFileManager::Zip(const CString& zipPath, const CStringArray& paths) {
  error_.Empty();
  const std::optional<std::string> target = qzplat::NativePath(zipPath.GetString());
  if (!target) return Fail(L"无法写入文件: " + zipPath);
  const std::string temp = *target + ".part";
  int err = 0;
  ZipPtr zip(zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err));
  if (!zip) return Fail(L"无法写入文件: " + zipPath);
  for (int i = 0; i < paths.GetSize(); ++i) {
    const std::optional<std::string> source = qzplat::NativePath(paths[i].GetString());
    zip_source_t* src = source ? zip_source_file(zip.get(), source->c_str(), 0, -1) : nullptr;
    const std::string name = qzplat::WideToUtf8(FileNameOf(paths[i]).GetString());
    // ZIP_FL_OVERWRITE lets a later path with the same file name replace the earlier entry, since
    // folders are dropped from the names.
    if (!src || zip_file_add(zip.get(), name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // libzip takes over the source only when the add succeeds; after a failure it still belongs
      // to this code.
      if (src) zip_source_free(src);
      std::remove(temp.c_str());
      return Fail(L"无法读取文件: " + paths[i]);
    }
  }
  // An archive without entries is not written by libzip; none is made then.
  if (zip_close(zip.get()) != 0) {
    std::remove(temp.c_str());
    return Fail(L"无法写入文件: " + zipPath);
  }
  // A successful zip_close has already freed the handle, so ownership is dropped here to keep
  // ZipPtr from discarding it again. After a failed close the handle is still valid and ZipPtr
  // discards it.
  zip.release();
  if (paths.GetSize() == 0) return Fail(L"没有可导出的块构件");
  if (std::rename(temp.c_str(), target->c_str()) != 0) {
    std::remove(temp.c_str());
    return Fail(L"无法写入文件: " + zipPath);
  }
  return 1;
}

int CZipFileManager::Extract(const CString& zipPath, const CString& folder, const AskOverwrite& ask) {
  error_.Empty();
  written_.RemoveAll();
  skipped_.RemoveAll();
  const std::optional<std::string> source = qzplat::NativePath(zipPath.GetString());
  int err = 0;
  ZipPtr zip(source ? zip_open(source->c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err) : nullptr);
  if (!zip) return Fail(L"文件不是有效的块构件模板: " + zipPath);
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  if (count < 0 || count > kMaxEntries) {
    CString text;
    text.Format(L"块构件模板的文件过多(超过%d个)", static_cast<int>(kMaxEntries));
    return Fail(text);
  }
  // Every entry is checked before anything is written.
  struct Entry {
    zip_uint64_t index;
    CString name;
    zip_uint64_t size;
  };
  std::vector<Entry> entries;
  CStringArray names;
  zip_uint64_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    const char* raw = zip_get_name(zip.get(), i, ZIP_FL_ENC_GUESS);
    // A name that cannot be read becomes an empty string, which CheckEntryName refuses.
    const CString name = raw ? CString(qzplat::Utf8ToWide(raw).c_str()) : CString();
    CString why = CheckEntryName(name);
    zip_stat_t st;
    zip_stat_init(&st);
    // Each test runs only while why is empty, so the first reason is reported and st is not
    // consulted after a failed stat.
    if (why.IsEmpty() && zip_stat_index(zip.get(), i, 0, &st) != 0) why = L"无法读取";
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (why.IsEmpty() && zip_file_get_external_attributes(zip.get(), i, 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
      // For Unix entries the upper 16 bits hold the file mode: 0xA1FF0000 gives 0xA1FF, masked to
      // 0xA000, a link. A mode without type bits is accepted.
      const unsigned mode = (attributes >> 16) & S_IFMT;
      if (mode == S_IFLNK) why = L"是链接";
      else if (mode != 0 && mode != S_IFREG) why = L"不是普通文件";
    }
    if (why.IsEmpty() && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      why = L"已加密";
    // An entry without a stated size is refused too, because the write loop relies on that size.
    if (why.IsEmpty() && (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntryBytes)) why = L"过大";
    if (why.IsEmpty() && blockgj::ContainsNoCase(names, name)) why = L"重复";
    if (!why.IsEmpty()) return Fail(L"块构件模板中的文件\"" + name + L"\"" + why + L"，未导入任何文件。");
    // Each size is already capped and the sum is tested after every addition, so total cannot
    // wrap. Four entries of 256 MiB reach exactly 1 GiB and pass; one more byte fails.
    total += st.size;
    if (total > kMaxTotalBytes) return Fail(L"块构件模板解压后过大，未导入任何文件。");
    names.Add(name);
    entries.push_back({i, name, st.size});
  }
  for (const Entry& e : entries) {
    const CString path = folder + L"\\" + e.name;
    // An empty ask counts as a no, so existing files are then skipped.
    if (PathFileExistsW(path) && !(ask && ask(e.name))) {
      skipped_.Add(e.name);
      continue;
    }
    const std::optional<std::string> native = qzplat::NativePath(path.GetString());
    if (!native) return Fail(L"无法写入文件: " + path);
    const std::string temp = *native + ".part";
    std::unique_ptr<zip_file_t, FileCloser> in(zip_fopen_index(zip.get(), e.index, 0));
    FILE* out = in ? std::fopen(temp.c_str(), "wb") : nullptr;
    if (!out) return Fail(L"无法写入文件: " + path);
    std::vector<char> buffer(64 * 1024);
    zip_uint64_t got = 0;
    bool ok = true;
    for (;;) {
      const zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
      if (n < 0) ok = false;
      if (n <= 0) break;
      got += static_cast<zip_uint64_t>(n);
      // The stated size bounds what is written, whatever the data say.
      if (got > e.size || std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), out) != static_cast<std::size_t>(n)) {
        ok = false;
        break;
      }
    }
    // fclose comes first so that it runs even after an error, and its result reveals data that
    // could not be flushed. The size comparison catches short data: 900 bytes from an entry
    // stating 1000 fail.
    ok = std::fclose(out) == 0 && ok && got == e.size;
    if (!ok || std::rename(temp.c_str(), native->c_str()) != 0) {
      std::remove(temp.c_str());
      // Entries renamed before this failure stay in the folder and remain listed in written_.
      return Fail(L"块构件模板中的文件\"" + e.name + L"\"无法解压。");
    }
    written_.Add(e.name);
  }
  return 1;
}

int CZipFileManager::ZipFiles(const CString& zipPath, const CStringArray& paths, int, int) {
  CZipFileManager zip;
  if (zip.Zip(zipPath, paths)) return 1;
  UIFunction::QZMessageBox(zip.GetLastError(), L"", 0);
  return 0;
}

int CZipFileManager::ExtractZipFile(const CString& zipPath, const CString& folder) {
  CZipFileManager zip;
  const int ok = zip.Extract(zipPath, folder, [](const CString& name) {
    return UIFunction::QZMessageBox(L"块构件\"" + name + L"\"已存在，是否覆盖？", L"", MB_YESNO) == IDYES;
  });
  if (!ok) UIFunction::QZMessageBox(zip.GetLastError(), L"", 0);
  return ok;
}
