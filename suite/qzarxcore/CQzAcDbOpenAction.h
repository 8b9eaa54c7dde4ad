// Opening a drawing object of an expected class for a scope: the object is
// closed when the action ends. A failed open records where it was asked
// for (source file and line) and why, for diagnostics.
#pragma once
#include "platform/acad/db/entity.h"
#include "platform/acad/db/open_object.h"
#include "platform/text/cstring.h"

class CQzAcDbOpenAction {
 public:
  CQzAcDbOpenAction() = default;
  ~CQzAcDbOpenAction() { Close(); }
  CQzAcDbOpenAction(const CQzAcDbOpenAction&) = delete;
  CQzAcDbOpenAction& operator=(const CQzAcDbOpenAction&) = delete;

  // Opens an entity (erased ones only with openErased).
  Acad::ErrorStatus OpenEntity(const AcDbObjectId& id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false,
                               const char* sourceFile = nullptr, int sourceLine = 0);
  // Opens an object that must be a kind of cls (eNotThatKindOfClass if not).
  Acad::ErrorStatus OpenObject(const AcDbObjectId& id, const AcRxClass* cls, AcDb::OpenMode mode = AcDb::kForRead,
                               bool openErased = false, const char* sourceFile = nullptr, int sourceLine = 0);
  // Closes the object now (again on the action's end is harmless).
  void Close();

  AcDbObject* GetObject() const { return object_; }
  AcDbEntity* GetEntity() const { return AcDbEntity::cast(object_); }
  Acad::ErrorStatus GetStatus() const { return status_; }
  bool IsOpen() const { return object_ != nullptr; }

  // The last failed open of any action: "<file>(<line>): <status>".
  static CString LastFailure();

 private:
  AcDbObject* object_ = nullptr;
  Acad::ErrorStatus status_ = Acad::eNullObjectId;
};

// The typed form: TQzAcDbOpenAcTion<CQzAcWall> wall(id, AcDb::kForWrite);
// if (wall.GetStatus() == Acad::eOk) wall->GetQH();
template <class T>
class TQzAcDbOpenAcTion : public CQzAcDbOpenAction {
 public:
  explicit TQzAcDbOpenAcTion(const AcDbObjectId& id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false,
                             const char* sourceFile = nullptr, int sourceLine = 0) {
    OpenObject(id, T::desc(), mode, openErased, sourceFile, sourceLine);
  }
  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return IsOpen(); }
};
