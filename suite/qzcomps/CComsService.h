// The components' bill and quota items (做法). The project keeps them
// among a component's parameter rows: a row of parmtype 5 is one item, its
// parmvalue the item's code (a bill code of 9 characters, a quota number
// such as "5-12"), its parmdisplayname the item's name.
#pragma once
#include <memory>

#include "suite/qztables/NDataModelDataSet.h"

class CComsService {
 public:
  static constexpr int kItemParmType = 5;

  static CComsService* Instance();
  // The component's items, fields "id" (the code) and "name", rows from 1;
  // null for a component the project does not know or when no project is
  // open. A known component without items gives an empty set.
  std::unique_ptr<NDataModelDataSet> GetQDDEData(int comId);
};
