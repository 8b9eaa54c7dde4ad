/*
 * Changes the other fields of a row once a mode, code or calculation item has been typed, or once
 * the library picker has sent a choice. The EndEdit methods take a data-set row, check it, mark
 * the table modified and return an outcome, while the Apply methods work on the current row.
 * Values come from the library lookup, and the sub-item panel is kept in step when the calculation
 * item changes. The typed text is not yet in the row while a rule runs, except for calitemname,
 * which its rule stores itself.
 */
#include "otheritems/ItemColumnRules.h"

#include <cwchar>

#include "otheritems/CalcItemTable.h"
#include "otheritems/OperateVariable.h"
#include "platform/text/crt.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {
namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;

// wcsnlen looks at 257 characters at most, so a text without an end is not read further. 256
// characters pass; 257, an empty text and null do not.
bool SaneText(const wchar_t* text) {
  if (!text) return false;
  const std::size_t n = wcsnlen(text, ItemColumnRules::kMaxPickerText + 1);
  return n > 0 && n <= static_cast<std::size_t>(ItemColumnRules::kMaxPickerText);
}

}  // namespace

CellEditOutcome ItemColumnRules::EndEditMainMode(int row, const CString& text) {
  if (!rows_.ValidRow(row)) return CellEditOutcome::Reject(L"");
  rows_.SetModified();
  NDataModelDataSet& set = *rows_.DataSet();
  const CString stored = set.GetAsString(F::mainmode, row);
  if (text == stored) return CellEditOutcome::Accept();
  // The stored value is still the mode being left. Going from "1" to another mode empties the qd
  // fields; leaving a different mode, an empty one included, empties decode, dename and unit.
  if (stored != L"1") {
    for (const wchar_t* f : {F::decode, F::dename, F::unit}) set.SetAsString(f, row, L"");
  } else {
    for (const wchar_t* f : {F::qdcode, F::qdname, F::qdunit}) set.SetAsString(f, row, L"");
  }
  return CellEditOutcome::Accept();
}

CellEditOutcome ItemColumnRules::EndEditDecode(int row, const CString& text) {
  if (!rows_.ValidRow(row)) return CellEditOutcome::Reject(L"");
  rows_.SetModified();
  NDataModelDataSet& set = *rows_.DataSet();
  RationInfo ration;
  if (library_.FindRationByNumber(text, ration)) {
    // A ration without a name leaves the row's present name alone, while unit and id are taken
    // over in either case.
    if (!ration.subname.IsEmpty()) set.SetAsString(F::dename, row, ration.subname);
    set.SetAsString(F::unit, row, ration.unit);
    set.SetAsInteger(F::rationrow, row, ration.id);
  } else {
    set.SetAsString(F::unit, row, L"m2");
    set.SetAsString(F::rationrow, row, L"-1");
  }
  return CellEditOutcome::Accept();
}

CellEditOutcome ItemColumnRules::EndEditQdCode(int row, const CString& text, const CString& editStartText) {
  if (!rows_.ValidRow(row)) return CellEditOutcome::Reject(L"");
  rows_.SetModified();
  if (text.IsEmpty()) return CellEditOutcome::Accept();
  NDataModelDataSet& set = *rows_.DataSet();
  CString node, name, unit;
  BillIndexInfo bill;
  if (library_.FindBillIndexByCode(text, bill)) {
    node = bill.nodeid;
    name = bill.nodename;
    // The node's text holds its code as well: with node "A1", the text "A1 Wall" becomes " Wall"
    // here and "Wall" after the trim. An empty node is left out because there is nothing to search
    // for.
    if (!node.IsEmpty()) name.Replace(node, L"");
    name.TrimLeft();
    unit = bill.unit;
  } else {
    // For an unknown code the row's own name and unit are read back, so the writes below leave
    // them as they are. The node stays empty, which clears qdid.
    name = set.GetAsString(F::qdname, row);
    unit = set.GetAsString(F::qdunit, row);
  }
  set.SetAsString(F::qdid, row, node);
  if (set.GetAsString(F::mainmode, row) == L"1") {
    set.SetAsString(F::qdunit, row, unit);
    if (set.GetAsString(F::qdname, row).IsEmpty()) set.SetAsString(F::qdname, row, name);
    // Confirming the cell with the text it had at the start does not load the characteristics
    // again, so changes made to them in the row are kept.
    if (text != editStartText && !node.IsEmpty()) LoadBillCharacter(row, node);
  }
  return CellEditOutcome::Accept();
}

CellEditOutcome ItemColumnRules::EndEditCalcItem(int row, const CString& text, const CalcItemHandler& compute) {
  if (!rows_.ValidRow(row)) return CellEditOutcome::Reject(L"");
  rows_.SetModified();
  NDataModelDataSet& set = *rows_.DataSet();
  // The shown sub-items go back into their row before the row changes kind.
  detail_.SaveShownRow();
  // Text that does not begin with a number gives 0. The text itself is stored first, so the
  // computation and the panel already find the new item in the row.
  const int item = _wtoi(text);
  set.SetAsString(F::calitemname, row, text);
  if (IsPredefinedCalcItem(item)) {
    if (compute) compute(row, item);
    // A computed row keeps its stored sub-items but shows none; choosing any
    // predefined item, 30 to 35 included, disables the grid at once (entering
    // the row again enables it for 30 to 35).
    detail_.Clear();
    detail_.EnableDetailGrid(false);
    // Read after compute, so a formula written by it is the one examined. With no sub-items shown,
    // their sum counts as 0: "子项工程量+3" is stored as "0+3" and calculated again. A formula without
    // the token is not touched here.
    CString formula = set.GetAsString(F::transformula, row);
    if (formula.Replace(COperateVariable::kSumToken, L"0") > 0) {
      set.SetAsString(F::transformula, row, formula);
      COperateVariable::Instance()->CalcRow(&set, row, formula);
    }
  } else {
    detail_.ForgetShownRow();
    detail_.ShowDetailOfRow(row);
    detail_.ApplyDetailToRow();
  }
  return CellEditOutcome::Accept();
}

bool ItemColumnRules::ApplyRation(WPARAM rationId) {
  const int row = rows_.CurrentDataRow();
  // The range is checked on the WPARAM itself, since a cast to int could turn an oversized id into
  // a different, valid-looking one.
  if (!rows_.ValidRow(row) || rationId == 0 || rationId > static_cast<WPARAM>(INT32_MAX)) return false;
  RationInfo ration;
  if (!library_.FindRationById(static_cast<int>(rationId), ration)) return false;
  NDataModelDataSet& set = *rows_.DataSet();
  rows_.SetModified();
  set.SetAsInteger(F::rationrow, row, ration.id);
  set.SetAsString(F::decode, row, ration.denumber);
  set.SetAsString(F::dename, row, ration.subname);
  set.SetAsString(F::unit, row, ration.unit);
  return true;
}

bool ItemColumnRules::ApplyBill(const wchar_t* billNumber, const wchar_t* nodeCode) {
  const int row = rows_.CurrentDataRow();
  if (!rows_.ValidRow(row) || !SaneText(billNumber) || !SaneText(nodeCode)) return false;
  BillInfo info;
  const CString node(nodeCode);
  library_.GetQdInfo(node, info);
  NDataModelDataSet& set = *rows_.DataSet();
  rows_.SetModified();
  set.SetAsString(F::qdcode, row, billNumber);
  set.SetAsString(F::qdid, row, node);
  set.SetAsString(F::qdname, row, info.name);
  set.SetAsString(F::qdunit, row, info.unit);
  LoadBillCharacter(row, node);
  return true;
}

void ItemColumnRules::LoadBillCharacter(int row, const CString& nodeCode) {
  if (!rows_.ValidRow(row)) return;
  NBlob buffer;
  if (library_.BillCharacterBuffer(nodeCode, buffer) && !buffer.empty())
    rows_.DataSet()->SetBlob(F::itemcharacter, row, buffer);
}

}  // namespace otheritems
