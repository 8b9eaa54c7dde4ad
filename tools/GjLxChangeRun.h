// What one conversion run of the type change reads once and keeps: the
// floor's components by type, the names and list texts of the target types,
// the floor's elevation and the answer to the swap question.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tools/GjLxChangeLogic.h"

struct CGjLxChangeLogic::RunState {
  int floor = 0;
  bool floorRead = false;
  int ldmbg = 0;
  bool ldmbgKnown = false;
  std::unordered_map<int, std::vector<std::pair<int, CString>>> byType;
  std::set<int> targets;
  std::unordered_map<int, std::unordered_set<std::wstring>> names;
  // The next suffix to try per target type and name: every smaller one is taken.
  std::unordered_map<int, std::unordered_map<std::wstring, int>> nextSuffix;
  std::unordered_map<int, ComListText> lists;
  int swapAnswer = 0;  // 0 not asked yet, else the button pressed
  int writeFailures = 0;
  // The component in conversion: its old section-graph set and the rename
  // that becomes known to the run once the component is kept.
  std::unique_ptr<CSQLDataSet> oldVector;
  CString renamedFrom;
  int renamedSuffix = 0;
  bool renameFailed = false;
};
