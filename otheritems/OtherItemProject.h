// What the other-items editor asks of the open project: its rows, their
// save, and the floors. The editor's logic works against this, so that it
// can run on any source of rows.
#pragma once
#include <memory>
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace otheritems {

struct FloorEntry {
  int id = 0;
  CString name;  // lcmc
};

class OtherItemProject {
 public:
  virtual ~OtherItemProject() = default;

  // Drops the rows of floors that no longer exist.
  virtual void RemoveDirtyData() = 0;
  // Every row of the project; null with the reason when it cannot be read.
  virtual std::unique_ptr<NDataModelDataSet> LoadRows(CString& error) = 0;
  // Saves the set's changes, the rows a filter hides included; false with the reason.
  virtual bool SaveRows(NDataModelDataSet& rows, CString& error) = 0;
  // An empty set with the table's fields.
  virtual std::unique_ptr<NDataModelDataSet> EmptyRowSet() = 0;

  // 0 quota project, otherwise a bill project.
  virtual int BillMode() = 0;
  // The floor's display number (0 when unknown).
  virtual int FloorShowId(int floorId) = 0;
  // The project's floors by show id ascending.
  virtual std::vector<FloorEntry> SortedFloors() = 0;
  // The floor whose drawing is open.
  virtual int CurrentFloorId() = 0;
};

}  // namespace otheritems
