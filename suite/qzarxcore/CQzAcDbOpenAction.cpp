/*
 * Opens a drawing object through a holder that keeps at most one object open, and remembers the
 * latest failure text for the whole process. OpenEntity is OpenObject with the entity class; the
 * failure text is shared by all actions, so a mutex guards both its writing and its reading.
 */
#include "suite/qzarxcore/CQzAcDbOpenAction.h"

#include <mutex>

#include "platform/text/encoding.h"

namespace {
std::mutex g_failureMutex;
CString& Failure() {
  static CString failure;
  return failure;
}
}  // namespace

Acad::ErrorStatus CQzAcDbOpenAction::OpenEntity(const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased,
                                                const char* sourceFile, int sourceLine) {
  return OpenObject(id, AcDbEntity::desc(), mode, openErased, sourceFile, sourceLine);
}

Acad::ErrorStatus CQzAcDbOpenAction::OpenObject(const AcDbObjectId& id, const AcRxClass* cls, AcDb::OpenMode mode,
                                                bool openErased, const char* sourceFile, int sourceLine) {
  // Lets one action be reused: the object held before is closed first.
  Close();
  status_ = qzOpenObjectOfClass(object_, id, cls, mode, openErased);
  if (status_ != Acad::eOk) {
    object_ = nullptr;
    CString text;
    text.Format(L"%s(%d): %s", qzplat::Utf8ToWide(sourceFile ? sourceFile : "?").c_str(), sourceLine,
                acadErrorStatusText(status_));
    std::lock_guard<std::mutex> lock(g_failureMutex);
    Failure() = text;
  }
  return status_;
}

void CQzAcDbOpenAction::Close() {
  if (object_ != nullptr) object_->close();
  // Cleared so that a second Close does nothing.
  object_ = nullptr;
}

CString CQzAcDbOpenAction::LastFailure() {
  std::lock_guard<std::mutex> lock(g_failureMutex);
  return Failure();
}
