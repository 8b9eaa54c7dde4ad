// The floor-reference container: one entity holding copies of another
// floor's components as an underlay. The copies are in no database; the
// container owns them and files them with itself.
#pragma once
#include <memory>
#include <vector>

#include "suite/qzentities/CQzAcEntity.h"

class CQzAcGjczEntContainer : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(CQzAcGjczEntContainer);

 public:
  CQzAcGjczEntContainer() = default;
  ~CQzAcGjczEntContainer() override;

  // Takes ownership of a copy that is in no database; 1 when taken.
  int Append(CQzAcEntity* copy);
  Acad::ErrorStatus RemoveAll();
  int GetCount() const { return static_cast<int>(items_.size()); }
  const CQzAcEntity* GetAt(int index) const;

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  std::vector<std::unique_ptr<CQzAcEntity>> items_;
};

// The layer that holds the container.
constexpr const wchar_t* kQzReferenceLayer = L"Vorlan构件参照";
