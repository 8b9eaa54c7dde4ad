// The suite's component entity: the drawn form of one component row of the
// project database. Every kind knows its component id and type, its floor,
// its plan outline (GetBound) and its bottom and top elevations in mm.
#pragma once
#include <functional>

#include "platform/acad/db/entity.h"
#include "platform/acad/db/polyline.h"
#include "platform/text/cstring.h"

class CQzAcEntity : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(CQzAcEntity);

 public:
  // The component id of the project database; -1 for none.
  int GetComId() const { return comId_; }
  Acad::ErrorStatus SetComId(int comId);
  // The component type code (hundreds digit: the family).
  int GetComType() const { return comType_; }
  Acad::ErrorStatus SetComType(int comType);
  int GetFloorId() const { return floorId_; }
  Acad::ErrorStatus SetFloorId(int floorId);
  // The entity's label, e.g. "KL1(3A)".
  CString GetName() const { return name_; }
  Acad::ErrorStatus SetName(const CString& name);
  // Bottom (底标高) and top (顶标高) elevations, mm.
  double GetDiBG() const { return bottom_; }
  double GetDingBG() const { return top_; }
  Acad::ErrorStatus SetBG(double bottom, double top);
  // The storey level the entity is shown on (a floor reference sets it).
  int GetLevel() const { return level_; }
  Acad::ErrorStatus SetLevel(int level);
  // A locked component does not take edits from the component tools.
  bool IsGjLocked() const { return locked_; }
  Acad::ErrorStatus SetGjLocked(bool locked);
  // The component this one is attached to (an opening's wall, a lintel's
  // opening ...): 1 and the id when there is one, else 0.
  virtual int GetHostObjId(AcDbObjectId& host) const;
  Acad::ErrorStatus SetHostObjId(const AcDbObjectId& host);

  // The plan outline as a closed polyline at elevation 0: 1 when filled.
  virtual int GetBound(AcDbPolyline& outline) const { return 0; }
  // Refreshes the entity from its project row through the updater the
  // project layer installs; 0 when none is installed or it fails.
  int UpdateFromDb(int flag);
  using DbUpdater = std::function<int(CQzAcEntity& entity, int flag)>;
  static void SetDbUpdater(DbUpdater updater);

  // The outline's box, from the bottom to the top elevation.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 protected:
  // Kinds transform their geometry; this checks the matrix keeps plans flat.
  static bool IsPlanTransform(const AcGeMatrix3d& m);

 private:
  int comId_ = -1;
  int comType_ = 0;
  int floorId_ = 0;
  CString name_;
  double bottom_ = 0.0;
  double top_ = 0.0;
  int level_ = 0;
  bool locked_ = false;
  AcDbObjectId host_;
};

// Each class files a version of its own first; a file of a newer version
// is refused rather than misread.
constexpr Adesk::Int32 kQzEntityVersion = 1;
Acad::ErrorStatus QzReadEntityVersion(AcDbDwgFiler* filer);
