/*
 * Turns configuration entries and a floor's components into the lists one tab displays, and keeps
 * the check marks. InitWith resolves the sources and then loads the components, because the filter
 * works from SrcNames. FillControls rebuilds the shown list from the loaded components on every
 * call. Check marks are stored by component id, so switching the source leaves them in place.
 */
#include "tools/TabPageInfo.h"

#include <algorithm>

#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "tools/ChangeComTypeConfig.h"

// config is kept by reference and must outlive the page.
CTabPageInfo::CTabPageInfo(const CChangeComTypeConfig& config, const CString& tabName)
    : TabName(tabName), config_(config) {}

void CTabPageInfo::Init(int floorId) {
  std::vector<CComponentRecord> records;
  std::vector<TypeChangeComponent> components;
  // When the read fails, InitWith still runs with an empty list, so the sources and targets are
  // filled but no component is.
  if (CAccessProject_ComponentsTable().GetFloorComponents(floorId, records))
    for (const CComponentRecord& r : records) components.push_back({r.id, r.comType, r.comName});
  InitWith(components);
}

void CTabPageInfo::InitWith(const std::vector<TypeChangeComponent>& floorComponents) {
  const int group = config_.GetTabGroup(TabName);
  SrcNames.RemoveAll();
  config_.GetSourceNamesOfGroup(group, SrcNames);
  if (SrcNames.GetSize() == 0) return;
  SrcName = SrcNames[0];
  SrcAllChecked.assign(static_cast<std::size_t>(SrcNames.GetSize()), 0);
  int type = 0;
  DstNames.RemoveAll();
  if (config_.GetComTypeByName(SrcName, type)) config_.GetTargetNames(type, DstNames);
  config_.GetDefaultByName(SrcName, DstName);
  LoadComIds(floorComponents);
}

// Source names that do not resolve add no type. If an id occurs twice, emplace fails for the
// second record, so the first is kept and ComIds holds no duplicates.
void CTabPageInfo::LoadComIds(const std::vector<TypeChangeComponent>& components) {
  std::unordered_set<int> types;
  for (int i = 0; i < SrcNames.GetSize(); ++i) {
    int type = 0;
    if (config_.GetComTypeByName(SrcNames[i], type)) types.insert(type);
  }
  ComIds.clear();
  components_.clear();
  for (const TypeChangeComponent& c : components)
    if (types.count(c.type) && components_.emplace(c.id, c).second) ComIds.push_back(c.id);
  std::sort(ComIds.begin(), ComIds.end());
}

int CTabPageInfo::SourceType() const {
  int type = 0;
  return config_.GetComTypeByName(SrcName, type) ? type : 0;
}

void CTabPageInfo::FillControls(ITypeChangeControls& controls) {
  controls.ShowSources(SrcNames, SrcName);
  controls.ShowTargets(DstNames, DstName);
  const int type = SourceType();
  CStringArray labels, codes;
  CUIntArray checks;
  shown_.clear();
  for (int id : ComIds) {
    const TypeChangeComponent& c = components_.at(id);
    if (type == 0 || c.type != type) continue;
    CString code;
    // The code is taken before push_back, so it equals the index the id is about to get: with ids
    // 4 and 9 shown, 9 has code "1" and shown_[1] is 9.
    code.Format(L"%d", static_cast<int>(shown_.size()));
    labels.Add(c.name);
    codes.Add(code);
    checks.Add(IsChecked(id) ? 1u : 0u);
    shown_.push_back(id);
  }
  controls.ShowComponents(labels, codes, checks);
}

bool CTabPageInfo::IsChecked(int comId) const { return checked_.count(comId) != 0; }

void CTabPageInfo::SetSource(const CString& srcName, const CString& dstName) {
  SrcName = srcName;
  DstNames.RemoveAll();
  int type = 0;
  if (config_.GetComTypeByName(srcName, type)) config_.GetTargetNames(type, DstNames);
  DstName = dstName;
}

void CTabPageInfo::SetChecked(int comId, bool check) {
  if (!components_.count(comId)) return;
  if (check) {
    if (checked_.insert(comId).second) checkedOrder_.push_back(comId);
  } else {
    // The id stays in checkedOrder_; GetCheckedIds filters it out through checked_.
    checked_.erase(comId);
  }
}

void CTabPageInfo::CheckAll(bool check) {
  const int type = SourceType();
  for (int id : ComIds)
    if (type != 0 && components_.at(id).type == type) SetChecked(id, check);
  const int i = IndexOfSource(SrcName);
  if (i >= 0) SrcAllChecked[static_cast<std::size_t>(i)] = check ? 1 : 0;
}

int CTabPageInfo::GetAllChecked() const {
  const int i = IndexOfSource(SrcName);
  return i < 0 ? 0 : SrcAllChecked[static_cast<std::size_t>(i)];
}

// The size test guards callers that index SrcAllChecked with the result, since both arrays are
// public and can differ in length.
int CTabPageInfo::IndexOfSource(const CString& name) const {
  for (int i = 0; i < SrcNames.GetSize(); ++i)
    if (SrcNames[i] == name) return i < static_cast<int>(SrcAllChecked.size()) ? i : -1;
  return -1;
}

std::vector<int> CTabPageInfo::GetCheckedIds() const {
  std::vector<int> ids;
  ids.reserve(checked_.size());
  std::unordered_set<int> taken;
  // An id checked, cleared and checked again is in checkedOrder_ twice; taken lets it through
  // once.
  for (int id : checkedOrder_)
    if (checked_.count(id) && taken.insert(id).second) ids.push_back(id);
  return ids;
}
