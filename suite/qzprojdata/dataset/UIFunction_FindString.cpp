/*
 * Guards the data set's own search against null arguments; a null text searches for "".
 */
#include "suite/qzprojdata/dataset/UIFunction_FindString.h"

namespace UIFunction {

int FindString_DataSet(const NDataModelDataSet* set, const wchar_t* field, const wchar_t* text) {
  if (!set || !field) return 0;
  return set->FindRow(field, text ? text : L"");
}

}  // namespace UIFunction
