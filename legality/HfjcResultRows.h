// The rows of the result window, built without a window: one row per
// finding (its text with the axis position of its first entity, its
// entities' handles joined by "|"), a title row per finding code, family and
// type group rows for the duplicates (code 5), column group rows for
// columns without rebar (code 111), in tree order, with the tree levels.
#pragma once
#include <memory>
#include <vector>

#include "legality/HFJC_ErrInfo.h"
#include "platform/collections/afxtempl.h"
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

struct HfjcFindingRow {
  int errormodeid = 0;
  int comtype = 0;
  CString comtypename;
  int comid = 0;
  CString gjname;
  CString errinfo;
  CString errtitleinfo;
  CString handle;
  int needdelhandle = 0;
};

// What the rows need to know about entities and components.
class HfjcRowSource {
 public:
  virtual ~HfjcRowSource() = default;
  // 1 and the component id of an entity.
  virtual int ComIdOf(const AcDbObjectId& id, int& comId) = 0;
  // 0 for an unknown component.
  virtual int ComTypeOf(int comId) = 0;
  // The axis position of an entity, possibly empty.
  virtual CString AxisPosOf(const AcDbObjectId& id) = 0;
  // false when the entity's handle cannot be had.
  virtual bool HandleOf(const AcDbObjectId& id, CString& handle) = 0;
  virtual CString TypeName(int comType) = 0;
};

struct HfjcResultRows {
  std::vector<HfjcFindingRow> rows;
  std::vector<BYTE> levels;  // one per row
};

HfjcResultRows BuildHfjcResultRows(const CArray<CHFJC_ErrInfo*>& list, HfjcRowSource& source);

// A new data set of the nine fields holding the rows, in order.
std::unique_ptr<NDataModelDataSet> MakeHfjcDataSet(const std::vector<HfjcFindingRow>& rows);
