// The block template archive: a flat zip of block drawings, one entry per
// block file under its own file name.
//
// Writing goes to a temporary file beside the archive, renamed over it only
// when complete, so a failed export leaves an older archive as it was.
// Reading checks the whole archive before anything is written: it refuses
// an archive of more than kMaxEntries entries or kMaxTotalBytes unpacked,
// and every entry that is not a plain block file name ("name.dwg" that the
// block-name rule accepts: no absolute path, drive letter, "..", "\" or "/",
// no link, no folder), that is encrypted, larger than kMaxEntryBytes or
// named twice. The message then names the entry. An entry whose block
// already exists is written only when the caller's question says yes.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

class CZipFileManager {
 public:
  static constexpr std::int64_t kMaxEntries = 1000;
  static constexpr std::uint64_t kMaxEntryBytes = 256ull << 20;
  static constexpr std::uint64_t kMaxTotalBytes = 1ull << 30;

  // Asked for each entry whose file exists in the folder; true replaces it.
  using AskOverwrite = std::function<bool(const CString& name)>;

  // The archive-level calls of the block dialog: messages go to message
  // boxes (the overwrite question too). 1 on success.
  static int ZipFiles(const CString& zipPath, const CStringArray& paths, int flag1, int flag2);
  static int ExtractZipFile(const CString& zipPath, const CString& folder);

  // The same without windows: 1 on success, else 0 and GetLastError.
  int Zip(const CString& zipPath, const CStringArray& paths);
  int Extract(const CString& zipPath, const CString& folder, const AskOverwrite& ask);

  // "" when an entry name is a plain block file name, else why not.
  static CString CheckEntryName(const CString& name);

  const CString& GetLastError() const { return error_; }
  // The entries Extract wrote, and those it left because the user said no.
  const CStringArray& Written() const { return written_; }
  const CStringArray& Skipped() const { return skipped_; }

 private:
  int Fail(const CString& message) {
    error_ = message;
    return 0;
  }
  CString error_;
  CStringArray written_;
  CStringArray skipped_;
};
