// One tab of the component-type change: the source types of the tab's
// category, the source and target shown, the current floor's components of
// those types and the set of checked ones. Window-free: FillControls writes
// through ITypeChangeControls, which the dialog implements over its combos
// and tree.
#pragma once
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

class CChangeComTypeConfig;

// What a page shows.
class ITypeChangeControls {
 public:
  virtual ~ITypeChangeControls() = default;
  // Empties the combo, adds the names and selects selected (the first item
  // when it is not among them).
  virtual void ShowSources(const CStringArray& names, const CString& selected) = 0;
  virtual void ShowTargets(const CStringArray& names, const CString& selected) = 0;
  // Empties the tree and shows one item per label; codes are the item data.
  virtual void ShowComponents(const CStringArray& labels, const CStringArray& codes, const CUIntArray& checks) = 0;
};

// A component as the page knows it.
struct TypeChangeComponent {
  int id = 0;
  int type = 0;
  CString name;
};

class CTabPageInfo {
 public:
  CTabPageInfo(const CChangeComTypeConfig& config, const CString& tabName);

  // The tab's sources; the first shown with its default target; the
  // floor's components of the tab's source types.
  void Init(int floorId);
  // The same over the floor's components read already.
  void InitWith(const std::vector<TypeChangeComponent>& floorComponents);
  // components: the floor's components (the dialog reads them once for all
  // pages); those of the tab's source types are kept, by id.
  void LoadComIds(const std::vector<TypeChangeComponent>& components);
  void FillControls(ITypeChangeControls& controls);
  bool IsChecked(int comId) const;
  // Shows another source with its targets and the given target.
  void SetSource(const CString& srcName, const CString& dstName);
  // Checks or clears one component (by id: components of the same name stay
  // apart).
  void SetChecked(int comId, bool check);
  // Checks or clears every component of the shown source type; remembers
  // the state as that source's "全选".
  void CheckAll(bool check);
  // The last "全选" state of the shown source (0 when it is none of SrcNames).
  int GetAllChecked() const;

  // The type of the shown source; 0 when it does not resolve.
  int SourceType() const;
  // The components the tree shows after FillControls: tree item i (its code
  // i) is ShownIds()[i].
  const std::vector<int>& ShownIds() const { return shown_; }
  // The checked ids in the order they were checked.
  std::vector<int> GetCheckedIds() const;

  CString TabName;
  CStringArray SrcNames;
  std::vector<int> SrcAllChecked;
  CString SrcName;
  CString DstName;
  CStringArray DstNames;
  std::vector<int> ComIds;

 private:
  int IndexOfSource(const CString& name) const;

  const CChangeComTypeConfig& config_;
  std::unordered_map<int, TypeChangeComponent> components_;
  std::vector<int> checkedOrder_;
  std::unordered_set<int> checked_;
  std::vector<int> shown_;
};
