/*
 * Finds a layout text by key, first in the cache and then in the face folders in order.
 * GetGridFace checks the key before ReadFace builds a file name from it, and stores the reason for
 * a failure where GetLastError can fetch it. One mutex covers the folders, the cache and the last
 * error, so ReadFace, which takes no lock itself, must be called with it held.
 */
#include "suite/qzprojdata/gridface/CGridFaceManager.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/text/encoding.h"

namespace fs = std::filesystem;

namespace {

fs::path ToPath(const std::wstring& wide) { return fs::path(qzplat::WideToUtf8(wide)); }

}  // namespace

CGridFaceManager* CGridFaceManager::Instance() {
  static CGridFaceManager manager;
  return &manager;
}

CGridFaceManager::CGridFaceManager() { folders_.push_back(DefaultFaceFolder()); }

std::wstring CGridFaceManager::DefaultFaceFolder() {
  Dl_info info{};
  // Passing this function's own address makes dladdr name the library that contains it. When that
  // fails, the empty path returned is skipped by ReadFace.
  if (dladdr(reinterpret_cast<void*>(&CGridFaceManager::DefaultFaceFolder), &info) == 0 || !info.dli_fname)
    return std::wstring();
  const fs::path lib(info.dli_fname);
  return qzplat::Utf8ToWide((lib.parent_path() / "resources" / "gridfaces").string());
}

bool CGridFaceManager::IsValidKey(const wchar_t* key) {
  if (!key || !*key) return false;
  int n = 0;
  for (const wchar_t* p = key; *p; ++p, ++n) {
    const wchar_t c = *p;
    const bool plain = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
                       c == L'_' || c == L'-';
    // n counts the characters already accepted, so the 64th passes with n = 63 and a 65th fails
    // with n = 64.
    if (!plain || n >= kMaxKeyLength) return false;
  }
  return true;
}

CString CGridFaceManager::GetGridFace(const wchar_t* key) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!IsValidKey(key)) {
    lastError_.Format(L"grid face key \"%s\" is not a plain name", key ? key : L"");
    return CString();
  }
  const std::wstring k(key);
  if (auto it = cache_.find(k); it != cache_.end()) {
    lastError_.Empty();
    return it->second;
  }
  CString text;
  CString why;
  if (!ReadFace(k, text, why)) {
    lastError_ = why;
    return CString();
  }
  // Only successes are cached, so a face whose file appears later is found by the next call.
  cache_.emplace(k, text);
  lastError_.Empty();
  return text;
}

bool CGridFaceManager::ReadFace(const std::wstring& key, CString& text, CString& why) const {
  for (const auto& folder : folders_) {
    if (folder.empty()) continue;
    const fs::path file = ToPath(folder) / (qzplat::WideToUtf8(key) + ".xml");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    const auto size = fs::file_size(file, ec);
    // The first folder that has the file decides: a file over 1048576 bytes ends the search
    // instead of falling through to a later folder.
    if (ec || size > kMaxFaceBytes) {
      why.Format(L"grid face \"%s\" cannot be read or is too large", key.c_str());
      return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      why.Format(L"grid face \"%s\" cannot be read", key.c_str());
      return false;
    }
    // A UTF-8 byte order mark would otherwise become the first character of the layout text.
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    text = CString(qzplat::Utf8ToWide(bytes));
    return true;
  }
  why.Format(L"grid face \"%s\" not found", key.c_str());
  return false;
}

CString CGridFaceManager::GetLastError() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastError_;
}

void CGridFaceManager::SetFaceFolders(std::vector<std::wstring> folders) {
  std::lock_guard<std::mutex> lock(mutex_);
  folders_ = std::move(folders);
  // The same key may now lead to another folder's file, so the cached texts are dropped.
  cache_.clear();
}

void CGridFaceManager::AddFaceFolder(const std::wstring& folder, bool first) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (first)
    folders_.insert(folders_.begin(), folder);
  else
    folders_.push_back(folder);
  cache_.clear();
}

std::vector<std::wstring> CGridFaceManager::GetFaceFolders() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return folders_;
}
