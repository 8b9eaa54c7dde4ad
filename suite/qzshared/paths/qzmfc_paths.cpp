#include "suite/qzshared/paths/qzmfc_paths.h"

#include <mutex>

namespace QzMfc::Fun {

namespace {

struct SuitePaths {
  std::mutex mutex;
  CString sysData;
  CString app;
};

SuitePaths& Paths() {
  static SuitePaths paths;
  return paths;
}

CString WithoutTrailingSeparator(CString path) {
  while (path.GetLength() > 1 && (path.Right(1) == L"/" || path.Right(1) == L"\\")) path.Delete(path.GetLength() - 1);
  return path;
}

}  // namespace

CString GetSysDataPath() {
  std::lock_guard lock(Paths().mutex);
  return Paths().sysData;
}

CString GetSysDataPath(HINSTANCE) { return GetSysDataPath(); }

CString GetAppPath_v2() {
  std::lock_guard lock(Paths().mutex);
  return Paths().app;
}

void SetSuitePaths(const CString& sysDataPath, const CString& appPath) {
  std::lock_guard lock(Paths().mutex);
  Paths().sysData = WithoutTrailingSeparator(sysDataPath);
  Paths().app = WithoutTrailingSeparator(appPath);
}

}  // namespace QzMfc::Fun
