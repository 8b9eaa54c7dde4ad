// The storeys a floor of the project stands for. A floor whose name is a
// range of storeys, "3~5" (also "3-5" between two positive numbers), is a
// standard floor repeated for each storey of the range; any other floor is
// one storey.
#pragma once
#include <utility>
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

class CFloorCC {
 public:
  // The floors from the project's sorted floor set (fields id and lcmc).
  explicit CFloorCC(const NDataModelDataSet* floors);
  // TRUE and the number of storeys of a floor of the set.
  BOOL GetCC(int floorId, int& storeys) const;
  // The storeys a floor name stands for (1 for a name that is no range).
  static int StoreysOfName(const CString& name);

 private:
  std::vector<std::pair<int, int>> storeys_;  // floor id, storeys
};
