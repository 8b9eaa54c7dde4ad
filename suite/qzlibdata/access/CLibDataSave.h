// Whole-library saves of the quota and bill library editors: every table
// the editor changed is written in one transaction of the library's file,
// with every value bound. Either the library then holds exactly the sets
// given (shown and hidden rows, whatever their states) or, on any failure,
// it is byte for byte as before and the sets are untouched.
#pragma once
#include <functional>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

class CLibDataSave {
 public:
  // The quota library: its chapters and its rations.
  static BOOL SaveQuotaLibrary(NDataModelDataSet& chapters, NDataModelDataSet& rations, CString& error);
  // The bill library: its index and its item characteristics. A
  // characteristic whose id is null, 0 or negative gets the next free id.
  static BOOL SaveBillLibrary(NDataModelDataSet& index, NDataModelDataSet& characteristics, CString& error);

  // For tests: called inside the transaction after each table is written,
  // with the table's name; returning true fails the save there.
  using FailurePoint = std::function<bool(const wchar_t* table)>;
  static void SetFailurePointForTest(FailurePoint point);
};
