// Drawing entities: objects with a layer and a colour that live in a block
// table record (model space) and have a place in space.
#pragma once
#include "platform/acad/db/db_object.h"
#include "platform/acad/db/extents.h"
#include "platform/acad/ge/matrix3d.h"

// A colour by index: 0 by block, 1-255 the index colours, 256 by layer.
class AcCmColor {
 public:
  static constexpr Adesk::UInt16 kByBlock = 0;
  static constexpr Adesk::UInt16 kByLayer = 256;
  AcCmColor() = default;
  explicit AcCmColor(Adesk::UInt16 index) : index_(index) {}
  Adesk::UInt16 colorIndex() const { return index_; }
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 index);
  bool isByLayer() const { return index_ == kByLayer; }
  bool isByBlock() const { return index_ == kByBlock; }
  bool operator==(const AcCmColor& o) const { return index_ == o.index_; }

 private:
  Adesk::UInt16 index_ = kByLayer;
};

class AcDbEntity : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbEntity);

 public:
  // The layer by name. A new entity takes the database's current layer when
  // it is appended; a layer given by name must exist in the entity's
  // database (for a new entity: when it is appended).
  const ACHAR* layer() const { return layer_.empty() ? L"0" : layer_.c_str(); }
  AcDbObjectId layerId() const;
  Acad::ErrorStatus setLayer(const ACHAR* name, bool doSubents = true);
  Acad::ErrorStatus setLayer(const AcDbObjectId& layerId, bool doSubents = true);

  Adesk::UInt16 colorIndex() const { return color_.colorIndex(); }
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 index, bool doSubents = true);
  AcCmColor color() const { return color_; }
  Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
  // Current layer of db (or of the working database), colour by layer.
  Acad::ErrorStatus setDatabaseDefaults(AcDbDatabase* db = nullptr);

  // The box around the entity; eInvalidExtents when it has none.
  virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
  virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& m);
  // A transformed non-resident copy.
  virtual Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& m, AcDbEntity*& copy) const;

  // Highlighting shows the entity selected; the stand-in keeps the state so
  // that callers can be checked.
  Acad::ErrorStatus highlight();
  Acad::ErrorStatus unhighlight();
  bool isHighlighted() const { return highlighted_; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // Internal to the database layer.
  bool qzHasLayer() const { return !layer_.empty(); }
  void qzSetLayerName(const std::wstring& name) { layer_ = name; }
  bool qzIsOnLockedLayer() const;

 private:
  std::wstring layer_;
  AcCmColor color_;
  bool highlighted_ = false;
};
