// What the other-items editor looks up in the quota and bill libraries.
// An interface, so that the editor's rules are tested on small fixtures and
// run on the suite's library accessors in the module.
#pragma once
#include <memory>

#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace otheritems {

struct RationInfo {
  int id = 0;
  CString denumber;  // the quota code
  CString subname;   // the quota name
  CString unit;
};

struct BillIndexInfo {
  CString qdid;      // the bill code as typed
  CString nodeid;    // the bill's node code
  CString nodename;  // the node's text, which holds the node code
  CString unit;
};

struct BillInfo {
  CString qdcode;  // the bill number
  CString name;
  CString unit;
};

class LibraryLookup {
 public:
  virtual ~LibraryLookup() = default;
  virtual bool FindRationByNumber(const CString& denumber, RationInfo& out) = 0;
  virtual bool FindRationById(int id, RationInfo& out) = 0;
  virtual bool FindBillIndexByCode(const CString& qdid, BillIndexInfo& out) = 0;
  virtual bool GetQdInfo(const CString& nodeCode, BillInfo& out) = 0;
  // The bill's characteristic rows, their values blanked, as a storage-set
  // buffer; false when the bill has none.
  virtual bool BillCharacterBuffer(const CString& nodeCode, NBlob& out) = 0;
  // An empty set of the form in which a row keeps its bill's characteristics.
  virtual std::unique_ptr<CQZ_StorageDataSet> EmptyCharacteristics() = 0;
  // The bill's variables for the characteristics editor; no rows for an unknown bill.
  virtual std::unique_ptr<NDataModelDataSet> BillVariables(const CString& nodeCode) = 0;
};

}  // namespace otheritems
