#include "suite/qzshared/paths/qzmfc_files.h"

#include <mutex>

#include "platform/win/winerror.h"
#include "platform/win/fileapi.h"

namespace QzMfc::Fun {

namespace {

struct Fault {
  std::mutex mutex;
  std::function<bool(const CString&, const CString&)> fail;
};

Fault& TheFault() {
  static Fault fault;
  return fault;
}

}  // namespace

BOOL CopySimFile(const CString& source, const CString& target, int flag) {
  {
    Fault& f = TheFault();
    std::lock_guard lock(f.mutex);
    if (f.fail && f.fail(source, target)) {
      SetLastError(ERROR_DISK_FULL);
      return FALSE;
    }
  }
  return CopyFileW(source, target, flag != 0 ? TRUE : FALSE);
}

void SetCopySimFileFault(std::function<bool(const CString& source, const CString& target)> fail) {
  Fault& f = TheFault();
  std::lock_guard lock(f.mutex);
  f.fail = std::move(fail);
}

}  // namespace QzMfc::Fun
