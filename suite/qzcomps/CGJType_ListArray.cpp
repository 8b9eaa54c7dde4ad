#include "suite/qzcomps/CGJType_ListArray.h"

#include <string>

#include "suite/qzprojdata/SysDataTable.h"

void CComTypeListBase::GetAllComTypeArray(CStringArray& codes) const {
  codes.RemoveAll();
  const auto t = CSysDataTable::Get(L"ComTypeList.tsv");
  const std::wstring edition = std::to_wstring(edition_);
  for (int r = 0; r < t->RowCount(); ++r)
    if (t->Cell(r, L"edition").str() == edition) codes.Add(t->Cell(r, L"code"));
}

BOOL CComTypeListBase::GetComTypeName(const CString& code, CString& name) const {
  const auto t = CSysDataTable::Get(L"ComTypeList.tsv");
  const std::wstring edition = std::to_wstring(edition_);
  for (int r = 0; r < t->RowCount(); ++r)
    if (t->Cell(r, L"edition").str() == edition && t->Cell(r, L"code") == code) {
      name = t->Cell(r, L"name");
      return TRUE;
    }
  return FALSE;
}

CGJType_ListArray* CGJType_ListArray::Instance() {
  static CGJType_ListArray instance;
  return &instance;
}

CGJ_GJType_ListArray* CGJ_GJType_ListArray::Instance() {
  static CGJ_GJType_ListArray instance;
  return &instance;
}
