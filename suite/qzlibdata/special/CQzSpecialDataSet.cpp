/*
 * Hands the caller a heap-allocated set with fields but no rows; quantity is text, not a number.
 */
#include "suite/qzlibdata/special/CQzSpecialDataSet.h"

NDataModelDataSet* CQzSpecialDataSet::GetEditOtherItemDetailDataSet() {
  auto* set = new NDataModelDataSet;
  set->AddField(L"id", ftInteger);
  set->AddField(L"positions", ftString);
  set->AddField(L"quantity", ftString);
  set->AddField(L"transformula", ftString);
  return set;
}
