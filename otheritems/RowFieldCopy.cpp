#include "otheritems/RowFieldCopy.h"

#include <algorithm>

namespace otheritems {

namespace {

// One cell taken out of a set: a BLOB field as its bytes, any other as
// text; a null cell stays null, so that an empty number is not made 0.
struct CellContent {
  bool null = true;
  bool blob = false;
  NBlob bytes;
  CString text;
};

CellContent Read(const NDataModelDataSet& set, int field, int row) {
  CellContent c;
  c.null = set.IsNull(field, row);
  c.blob = set.GetField(field)->IsUpdateAsBlobFiled();
  if (c.null) return c;
  if (c.blob) set.GetBlob(field, row, c.bytes);
  else c.text = set.GetAsString(field, row);
  return c;
}

void Write(NDataModelDataSet& set, int field, int row, const CellContent& c) {
  if (c.null) set.SetNull(field, row);
  else if (c.blob) set.SetBlob(field, row, c.bytes);
  else set.SetAsString(field, row, c.text);
}

bool Kept(const CString& name, std::initializer_list<const wchar_t*> keep) {
  return std::any_of(keep.begin(), keep.end(), [&](const wchar_t* k) { return name.CompareNoCase(k) == 0; });
}

}  // namespace

void CopyRowFields(const NDataModelDataSet& from, int fromRow, NDataModelDataSet& to, int toRow) {
  for (int f = 0; f < from.GetFieldCount(); ++f) {
    const int target = to.FindField(from.GetFieldName(f));
    if (target >= 0) Write(to, target, toRow, Read(from, f, fromRow));
  }
}

void SwapRowContent(NDataModelDataSet& set, int a, int b, std::initializer_list<const wchar_t*> keep) {
  if (a == b) return;
  for (int f = 0; f < set.GetFieldCount(); ++f) {
    if (Kept(set.GetFieldName(f), keep)) continue;
    const CellContent fromB = Read(set, f, b);  // b's content is taken first
    Write(set, f, b, Read(set, f, a));
    Write(set, f, a, fromB);
  }
}

}  // namespace otheritems
