// Check type 103: a beam or column whose name carries the letter key that
// the configuration gives another type of its category (a "KL" name on a
// secondary beam). A project rule; the key table is read from the
// configuration file at every run.
#pragma once
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "modelcheck/engine/CheckAttr.h"

namespace CheckEntAttr {

class CCheckGJNameANDType : public CCheckAttr {
 public:
  // One configuration entry: component type, the "componenttype" value it
  // stands for, the name key and the type's display name.
  struct ComTypeNameInfo {
    int comType = 0;
    int subType = 0;
    CString nameKey;
    CString typeName;
  };

  BOOL IsCheckType(int type) override { return type == 103; }
  void CheckProject(CheckFindingList& out) override;

  // The letter key of a name: digits end the groups of letters; a beam
  // (category 1) or a column (category 2) needs exactly one group holding
  // "L" (beams) or "Z" (columns), and that group is the key (1). Other
  // categories give 1 and an empty key. 0 for an empty name and for a beam
  // or column name with no or several such groups.
  static int GetNameKey(const CString& name, int comType, CString& key);

  // Reads the two tables of [CheckGJNameANDType]; an entry with fewer than
  // four parts is skipped with a message naming it.
  void LoadConfig();
  // The configuration, the component caches, the componenttype values and
  // the names of the project.
  void LoadData();
  void MatchQuantityEdition();
  void MatchRebarEdition();

  const std::vector<ComTypeNameInfo>& RebarEntries() const { return rebarEntries_; }
  const std::vector<ComTypeNameInfo>& QuantityEntries() const { return quantityEntries_; }

 private:
  // Stores e for comId unless comId has an entry already.
  void Store(int comId, const ComTypeNameInfo& e);
  CString NameOf(int comId) const;

  std::unordered_map<int, int> componentTypes_;  // comId -> "componenttype" (the first row counts)
  std::vector<std::pair<int, ComTypeNameInfo>> result_;  // in the order found
  std::unordered_set<int> inResult_;
  std::unordered_map<int, CString> names_;
  std::vector<ComTypeNameInfo> rebarEntries_;
  std::vector<ComTypeNameInfo> quantityEntries_;
};

// A new rule object for the engine's registration table.
CCheckAttr* MakeCCheckGJNameANDType();

}  // namespace CheckEntAttr
