#include "platform/acad/db/object_id.h"

#include "platform/acad/db/db_object.h"

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isErased() const {
  if (stub_ == nullptr) return false;
  return stub_->object == nullptr || stub_->object->isErased();
}

AcDbHandle AcDbObjectId::handle() const { return stub_ ? stub_->handle : AcDbHandle(); }

AcDbDatabase* AcDbObjectId::database() const { return stub_ ? stub_->database : nullptr; }

AcRxClass* AcDbObjectId::objectClass() const {
  return (stub_ && stub_->object) ? stub_->object->isA() : nullptr;
}

bool operator<(const AcDbObjectId& a, const AcDbObjectId& b) {
  if (a.stub_ == b.stub_) return false;
  if (a.stub_ == nullptr) return true;
  if (b.stub_ == nullptr) return false;
  if (a.stub_->database != b.stub_->database) return a.stub_->database < b.stub_->database;
  return a.stub_->handle < b.stub_->handle;
}
