/*
 * Adds up the quantities of the result rows that belong to one set of earthwork items.
 * SumProjectResults fetches the open project's rows and passes them on with a component type
 * lookup; SumResultRows then filters by mode, set and unit and adds the converted quantities.
 * Since the lookup is a parameter, the filter can run on any data set without the component
 * manager. A missing data set or a missing column gives 0, the same answer as no matching rows.
 */
#include "otheritems/calc/EarthworkSums.h"

#include <unordered_map>

#include "otheritems/CalcItemTable.h"
#include "suite/qzprojdata/CCalUnitManager.h"
#include "suite/qzprojdb/CAccessProject_ResultTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace otheritems {

double SumResultRows(const NDataModelDataSet& results, int mode, ResultSet set,
                     const std::function<int(int comId)>& comType) {
  using R = CProject_ResultTable::CFieldInfo;
  const int fMode = results.FindField(R::mainmode), fItem = results.FindField(R::calitemid);
  const int fCom = results.FindField(R::comid), fQty = results.FindField(R::quantity);
  const int fUnit = results.FindField(R::unit);
  if (fMode < 0 || fItem < 0 || fCom < 0 || fQty < 0 || fUnit < 0) return 0.0;
  // Any mode other than 1 selects the "0" rows.
  const CString wanted = mode == 1 ? L"1" : L"0";
  std::unordered_map<int, int> types;
  double sum = 0.0;
  // Data rows count from 1, and the last one is GetRowCount() itself.
  for (int r = 1; r <= results.GetRowCount(); ++r) {
    if (results.GetAsString(fMode, r) != wanted) continue;
    const int comId = results.GetAsInteger(fCom, r);
    auto it = types.find(comId);
    if (it == types.end()) it = types.emplace(comId, comType(comId)).first;
    int type = it->second;
    const CString item = results.GetAsString(fItem, r);
    bool member = false;
    switch (set) {
      case ResultSet::Excavation: member = IsExcavationCalcItem(type, item) != 0; break;
      case ResultSet::Foundation: member = IsFoundationCalcItem(type, item) != 0; break;
      case ResultSet::FoundationOrCushion: member = IsFoundationOrCushionCalcItem(type, item) != 0; break;
    }
    if (!member) continue;
    const CString unit = results.GetAsString(fUnit, r);
    // Find gives -1 when the text is absent, so a unit such as "10m3" passes and "m2" is dropped.
    if (set != ResultSet::Excavation && unit.Find(L"m3") < 0) continue;
    sum += CCalUnitManager::Instance()->RevertQuantity(results.GetAsString(fQty, r), unit);
  }
  return sum;
}

double SumProjectResults(int mode, ResultSet set) {
  CAccessProject_ResultTable access;
  const std::unique_ptr<CSQLDataSet> results = access.GetDataSet();
  if (!results) return 0.0;
  return SumResultRows(*results, mode, set, [](int comId) { return CSLComponentManager::Instance()->GetComType(comId); });
}

}  // namespace otheritems
