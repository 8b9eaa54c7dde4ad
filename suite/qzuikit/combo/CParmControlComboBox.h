// The UI kit's combo box of named values: it shows the names and carries a
// value for each. SetDataList takes the suite's "value\name;value\name"
// text; SetValue selects the first entry of the value (an unknown value in
// an editable box becomes its text).
#pragma once
#include <vector>

#include "platform/collections/afxtempl.h"
#include "platform/mfc/afxwin.h"
#include "platform/text/cstring.h"

class CParmControlComboBox : public CComboBox {
  DECLARE_DYNCREATE(CParmControlComboBox)

 public:
  CParmControlComboBox();

  void SetDataList(const CString& list);
  void SetValueArray(const CStringArray& names, const CStringArray& values);
  void SetValue(const CString& value);
  // The value of the selected entry; the typed text of an editable box
  // without one; "" otherwise.
  CString GetValue() const;

 private:
  void Refill();

  std::vector<CString> names_;
  std::vector<CString> values_;
};
