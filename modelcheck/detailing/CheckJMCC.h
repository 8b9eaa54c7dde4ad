// Check type 104: a component whose section graph has a numeric text
// parameter of 0 or 1, a size that was never entered. A project rule; the
// configuration names, per component type, parameters to leave alone.
#pragma once
#include <map>
#include <memory>

#include "modelcheck/engine/CheckAttr.h"
#include "platform/collections/afxtempl.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace CheckEntAttr {

class CCheckJMCC : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 104; }
  void CheckProject(CheckFindingList& out) override;

  // [CheckJMCC] "NoCheckVectorParm": type code -> parameter names; a later
  // entry of a code replaces an earlier one; an entry without its names
  // part is skipped with a message naming it.
  void LoadConfig();
  // The component's section parameters: the graph of its edition with the
  // defaults, each value replaced by the component's own row of that name
  // (the first one). Fields "parmname", "parmmode", "datatype",
  // "parmvalue". Never null: a component without graph gives no rows.
  static std::unique_ptr<NDataModelDataSet> BuildVectorParms(int comId);
  // 1 for a non-empty text of digits 0-9 only.
  static int IsDigitsOnly(const CString& text);
  // Whether a row of a component of type comType is a size of 0 or 1.
  bool IsUnsetSize(int comType, const CString& parmName, const CString& parmMode, const CString& dataType,
                   const CString& value) const;

  const std::map<int, CStringArray>& ExcludedParms() const { return excludedParms; }

 private:
  std::map<int, CStringArray> excludedParms;
};

// A new rule object for the engine's registration table.
CCheckAttr* MakeCCheckJMCC();

}  // namespace CheckEntAttr
