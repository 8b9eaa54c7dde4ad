// LibraryLookup on the suite's library accessors. Every look-up is one
// indexed query of the library, so an edit never reads a whole table.
#pragma once
#include <memory>

#include "otheritems/LibraryLookup.h"

namespace otheritems {

class SuiteLibraryLookup : public LibraryLookup {
 public:
  bool FindRationByNumber(const CString& denumber, RationInfo& out) override;
  bool FindRationById(int id, RationInfo& out) override;
  bool FindBillIndexByCode(const CString& qdid, BillIndexInfo& out) override;
  bool GetQdInfo(const CString& nodeCode, BillInfo& out) override;
  bool BillCharacterBuffer(const CString& nodeCode, NBlob& out) override;

  // An empty set of the form in which a row keeps its bill's characteristics.
  static std::unique_ptr<CQZ_StorageDataSet> EmptyCharacteristics();
  // The bill's variables for the characteristics editor; no rows for an unknown bill.
  static std::unique_ptr<NDataModelDataSet> BillVariables(const CString& nodeCode);
};

}  // namespace otheritems
