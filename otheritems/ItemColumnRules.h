// The end-of-edit rules of the main grid's item columns (mode, quota code,
// bill code, calculation item) and the row updates of the library picker's
// three messages. The grid itself stores the typed text after an accepted
// edit; these rules change the row's other fields.
#pragma once
#include <functional>

#include "otheritems/CellEditOutcome.h"
#include "otheritems/LibraryLookup.h"
#include "otheritems/OtherItemRows.h"
#include "otheritems/SubItemPanel.h"
#include "platform/win/windef.h"

namespace otheritems {

class ItemColumnRules {
 public:
  // Computes predefined item `item` into data-set row `row`.
  using CalcItemHandler = std::function<void(int row, int item)>;

  ItemColumnRules(OtherItemRows& rows, SubItemPanel& detail, LibraryLookup& library)
      : rows_(rows), detail_(detail), library_(library) {}

  // mainmode edited: switching away from a quota row clears its quota
  // fields, away from a bill row its bill fields.
  CellEditOutcome EndEditMainMode(int row, const CString& text);
  // decode edited: the ration's name, unit and id, or "m2" and -1 when the
  // code is not in the library (the name stays).
  CellEditOutcome EndEditDecode(int row, const CString& text);
  // qdcode edited: the bill's node code, unit and (when empty) name; a
  // changed code on a bill row also loads the bill's characteristics.
  CellEditOutcome EndEditQdCode(int row, const CString& text, const CString& editStartText);
  // calitemname edited: a predefined item is computed; the sub-items follow
  // the row's new kind.
  CellEditOutcome EndEditCalcItem(int row, const CString& text, const CalcItemHandler& compute);

  // The picker's ration messages: false (nothing changed) for no current
  // row, a row outside the table or a ration id that names no ration.
  bool ApplyRation(WPARAM rationId);
  // The picker's bill message: the texts must be present and of sane length.
  bool ApplyBill(const wchar_t* billNumber, const wchar_t* nodeCode);

  // The bill's characteristics (values blanked) into the row's itemcharacter.
  void LoadBillCharacter(int row, const CString& nodeCode);

  static constexpr int kMaxPickerText = 256;

 private:
  OtherItemRows& rows_;
  SubItemPanel& detail_;
  LibraryLookup& library_;
};

}  // namespace otheritems
