// The editor's project services on the suite's project database.
#pragma once
#include "otheritems/OtherItemProject.h"

namespace otheritems {

// Has no data members, so calls do not depend on one another through this object.
class SuiteOtherItemProject : public OtherItemProject {
 public:
  void RemoveDirtyData() override;
  // Null on failure, with error filled; otherwise the caller owns the set.
  std::unique_ptr<NDataModelDataSet> LoadRows(CString& error) override;
  bool SaveRows(NDataModelDataSet& rows, CString& error) override;
  std::unique_ptr<NDataModelDataSet> EmptyRowSet() override;
  int BillMode() override;
  int FloorShowId(int floorId) override;
  std::vector<FloorEntry> SortedFloors() override;
  int CurrentFloorId() override;
};

}  // namespace otheritems
