// The stored grid layouts ("grid faces"), one layout text per key.
//
// Each layout is a file "<key>.xml" (UTF-8) in one of the face folders,
// searched in order. The default folder is "resources/gridfaces" beside the
// suite's library, where the module's resources are copied; the system data
// can add its own folder in front. A key is a plain name (letters, digits,
// '_' and '-'), so it can never reach outside the folders.
#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/text/cstring.h"

class CGridFaceManager {
 public:
  // Keys of the layouts the module loads; the spellings are the suite's.
  static constexpr const wchar_t* EditOterItem_Detail = L"EditOterItem_Detail";
  static constexpr const wchar_t* EidtOtherItem_QD = L"EidtOtherItem_QD";
  static constexpr const wchar_t* EidtOtherItem_DE = L"EidtOtherItem_DE";
  static constexpr const wchar_t* DEWH_Grid = L"DEWH_Grid";
  static constexpr const wchar_t* QDWH_Grid = L"QDWH_Grid";
  static constexpr const wchar_t* ParmValue120_70 = L"ParmValue120_70";
  static constexpr const wchar_t* CheckHFJCResult = L"CheckHFJCResult";
  static constexpr const wchar_t* Grid_CloudCheckResult = L"Grid_CloudCheckResult";
  static constexpr const wchar_t* Grid_CloudCheckResultIgnore = L"Grid_CloudCheckResultIgnore";
  static constexpr const wchar_t* Zfgcl = L"Zfgcl";

  static constexpr std::size_t kMaxFaceBytes = 1u << 20;
  static constexpr int kMaxKeyLength = 64;

  static CGridFaceManager* Instance();

  // The layout text stored under the key; an empty text when the key is not
  // a plain name, no folder holds it, or the file cannot be read or is too
  // large. GetLastError then tells why (and is empty after a success).
  CString GetGridFace(const wchar_t* key);
  CString GetLastError() const;

  // Folders searched in order (paths as wide text; UTF-8 on disk). Changing
  // them forgets the layouts read so far.
  void SetFaceFolders(std::vector<std::wstring> folders);
  void AddFaceFolder(const std::wstring& folder, bool first = false);
  std::vector<std::wstring> GetFaceFolders() const;
  // The folder beside the suite's library: <library dir>/resources/gridfaces.
  static std::wstring DefaultFaceFolder();

  static bool IsValidKey(const wchar_t* key);

 private:
  CGridFaceManager();
  bool ReadFace(const std::wstring& key, CString& text, CString& why) const;

  mutable std::mutex mutex_;
  std::vector<std::wstring> folders_;
  std::map<std::wstring, CString> cache_;
  CString lastError_;
};
