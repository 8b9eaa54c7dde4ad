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
  std::unique_ptr<CQZ_StorageDataSet> EmptyCharacteristics() override;
  std::unique_ptr<NDataModelDataSet> BillVariables(const CString& nodeCode) override;
};

}  // namespace otheritems
