// Copying and exchanging the content of other-items rows field by field:
// BLOB fields (the bill characteristics) as byte buffers, the others as text.
#pragma once
#include <initializer_list>

#include "suite/qztables/NDataModelDataSet.h"

namespace otheritems {

// Every field of `from` that `to` also has (by name), copied from row
// fromRow into row toRow.
void CopyRowFields(const NDataModelDataSet& from, int fromRow, NDataModelDataSet& to, int toRow);

// Rows a and b exchange every field except the ones named in `keep`.
void SwapRowContent(NDataModelDataSet& set, int a, int b, std::initializer_list<const wchar_t*> keep);

}  // namespace otheritems
