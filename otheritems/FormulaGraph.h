// Which rows of an other-items set use which rows' variables, built from the
// stored formulas and names, so that a change is followed once per row in
// dependency order and rings of variables are found instead of followed.
#pragma once
#include <vector>

#include "otheritems/VariableNames.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace otheritems {

class FormulaGraph {
 public:
  // Rows from 1; row 0 is unused. When overrideRow > 0, that row's formula
  // and name are taken from the arguments instead of the set (a trial edit).
  void Build(const NDataModelDataSet& set, int overrideRow = 0, const CString* formula = nullptr,
             const CString* name = nullptr);

  int RowCount() const { return static_cast<int>(dependants_.size()) - 1; }
  const NameIndex& Names() const { return names_; }
  // The row that bears the name of a slot of Names().
  int RowOfSlot(int slot) const { return slot; }
  const std::vector<int>& Dependants(int row) const { return dependants_[static_cast<std::size_t>(row)]; }

  // True when row lies on a ring (it depends on itself through other rows or directly).
  bool OnRing(int row) const;

  // Rows reachable from the seeds through dependants, in an order where every
  // row follows the rows it uses. Seeds are included when includeSeeds.
  // Rows of the reach that lie on or behind a ring go to `blocked` instead.
  void Order(const std::vector<int>& seeds, bool includeSeeds, std::vector<int>& order,
             std::vector<int>& blocked) const;

 private:
  NameIndex names_;
  std::vector<std::vector<int>> dependants_;
};

}  // namespace otheritems
