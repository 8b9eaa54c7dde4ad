/*
 * Recognises the itemcharacter column by its field name, whatever the case of the letters.
 */
#include "otheritems/MainGridColumns.h"

#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace otheritems {

bool HasOwnCellEditor(const CString& field) {
  return field.CompareNoCase(CProject_EditOtherItemTable::CFieldInfo::itemcharacter) == 0;
}

}  // namespace otheritems
