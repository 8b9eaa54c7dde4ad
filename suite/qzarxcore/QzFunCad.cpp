/*
 * Converts between object ids, handles and handle text, and sets the view variables from a box.
 * Text becomes an object in two steps, Str2Handle and then Handle2Id, which needs a database to
 * search.
 */
#include "suite/qzarxcore/QzFunCad.h"

#include "platform/acad/ed/system_variables.h"

#include "platform/acad/db/host_services.h"

namespace QzFun::cad {

AcDbHandle Id2Handle(const AcDbObjectId& id) { return id.handle(); }

bool Id2Handle(const AcDbObjectId& id, AcDbHandle& handle) {
  if (id.isNull()) return false;
  handle = id.handle();
  return true;
}

CString Handle2Str(const AcDbHandle& handle) { return CString(handle.ascii()); }

AcDbHandle Str2Handle(const CString& text) {
  AcDbHandle h;
  Str2Handle(text, h);
  return h;
}

bool Str2Handle(const CString& text, AcDbHandle& handle) {
  CString trimmed = text;
  // Blanks around the text are accepted: " 2A " is read as "2A".
  trimmed.Trim();
  return AcDbHandle::fromAscii(trimmed.GetString(), handle);
}

bool Handle2Id(const AcDbHandle& handle, AcDbObjectId& id, AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr || handle.isNull()) return false;
  AcDbObjectId found;
  // The lookup goes to a local, so id keeps its old value on failure; false asks that no new
  // object be created for an unknown handle.
  if (db->getAcDbObjectId(found, false, handle) != Acad::eOk || found.isErased()) return false;
  id = found;
  return true;
}

}  // namespace QzFun::cad

namespace QzFun::cad {

bool CADZoom_Extents(const AcDbExtents& extents) {
  if (!extents.isValid()) return false;
  const AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
  auto& vars = qzplat::SystemVariables::Instance();
  // A box from (0,0,0) to (10,4,0) gives the centre (5,2,0) and the height 4.
  vars.Assign(L"VIEWCTR", qzplat::SysVarValue::Point3d((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2));
  vars.Assign(L"VIEWSIZE", qzplat::SysVarValue::Real(hi.y - lo.y));
  return true;
}

}  // namespace QzFun::cad
