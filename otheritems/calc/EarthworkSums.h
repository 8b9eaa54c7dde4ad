// The sums of the earthwork items over the project's result rows: rows of
// one mode ("0" consumption, "1" bill) whose result code (component type x
// 100 + the first two characters of calitemid) is in the set; the
// foundation and cushion sets take only rows whose unit holds "m3".
#pragma once
#include <functional>

#include "suite/qztables/NDataModelDataSet.h"

namespace otheritems {

enum class ResultSet { Excavation, Foundation, FoundationOrCushion };

// comType gives a component's type; each component is asked once per sum.
double SumResultRows(const NDataModelDataSet& results, int mode, ResultSet set,
                     const std::function<int(int comId)>& comType);
// The same over the open project's result table and component types.
double SumProjectResults(int mode, ResultSet set);

}  // namespace otheritems
