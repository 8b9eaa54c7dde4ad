/*
 * Converts the checked components from their source types to the mapped target types and keeps the
 * dialog state that steers this. Opening the pages fills TypeMap from the pairs they show, and
 * choosing a source or target updates it. A run loads the floor's rows into run_, passes each
 * checked id to ConvertComponent inside one transaction, commits, drops run_ and only then touches
 * the drawing. ComListText gives the run a cached list string that is patched instead of rebuilt.
 */
#include "tools/GjLxChangeLogic.h"

#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzprojdb/CProjectTransaction.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "tools/GjLxChangeRun.h"

// ---- the list text

void ComListText::Reset(const std::vector<std::pair<int, CString>>& entries) {
  // A repeated id keeps the last name given. The text is only marked stale here and gets built
  // when WithLast needs it.
  entries_.clear();
  for (const auto& [id, name] : entries) entries_[id] = Entry(id, name);
  dirty_ = true;
}

CString ComListText::Entry(int comId, const CString& name) {
  CString safe = name;
  safe.Replace(L"\\", L"＼");
  safe.Replace(L";", L"；");
  CString entry;
  entry.Format(L"%s\\%d;", safe, comId);
  return entry;
}

// With "A\3;" and "B\5;" stored, WithLast(3, "C") returns "B\5;C\3;". The stored entries stay as
// they are; only the cached text may be rebuilt, which is why it is mutable.
CString ComListText::WithLast(int comId, const CString& name) const {
  if (dirty_) {
    text_.Empty();
    for (const auto& [id, entry] : entries_) text_ += entry;
    dirty_ = false;
  }
  const auto it = entries_.find(comId);
  CString text;
  if (it == entries_.end()) {
    text = text_;
  } else {
    // The component's own entry leaves its place in id order.
    std::size_t offset = 0;
    // text_ is the entries joined in id order, so the lengths of the smaller ids add up to where
    // this entry starts.
    for (auto i = entries_.begin(); i != it; ++i) offset += i->second.str().size();
    text = text_;
    text.str().erase(offset, it->second.str().size());
  }
  text += Entry(comId, name);
  return text;
}

void ComListText::Put(int comId, const CString& name) {
  CString entry = Entry(comId, name);
  auto it = entries_.find(comId);
  if (it != entries_.end() && it->second == entry) return;
  if (!dirty_) {
    // Splice the text in place instead of rebuilding it from every entry.
    std::size_t offset = 0;
    auto at = entries_.lower_bound(comId);
    for (auto i = entries_.begin(); i != at; ++i) offset += i->second.str().size();
    // The old entry is cut out by its old length, so this must come before entries_ takes the new
    // one. For a new id nothing is cut and lower_bound gives the place to insert.
    if (it != entries_.end()) text_.str().erase(offset, it->second.str().size());
    text_.str().insert(offset, entry.str());
  }
  entries_[comId] = std::move(entry);
}

// ---- the dialog's state

CGjLxChangeLogic::CGjLxChangeLogic() : config_(std::make_unique<CChangeComTypeConfig>()) {}

CGjLxChangeLogic::CGjLxChangeLogic(std::unique_ptr<CChangeComTypeConfig> config) : config_(std::move(config)) {}

CGjLxChangeLogic::~CGjLxChangeLogic() = default;

void CGjLxChangeLogic::AddMessage(const CString& text) {
  for (const CString& m : messages_)
    if (m == text) return;
  messages_.push_back(text);
}

void CGjLxChangeLogic::OpenPages() {
  Pages.clear();
  TypeMap.clear();
  current_ = -1;
  CurrentTab.Empty();
  const int floor = CSLComponentManager::Instance()->GetCurFloorID();
  const bool under = CProjectFloorOpr::IsUnderBaseFloor(floor) != FALSE;
  CString problem;
  // The floor's components are read once and handed to every page.
  std::vector<CComponentRecord> records;
  std::vector<TypeChangeComponent> components;
  if (CAccessProject_ComponentsTable().GetFloorComponents(floor, records))
    for (const CComponentRecord& r : records) components.push_back({r.id, r.comType, r.comName});
  for (const ChangeComTypeTab& tab : CChangeComTypeConfig::ParseTabList(config_->GetTabList(), problem)) {
    // Below the base floor no tab is left out; on other floors the tab's group must pass the
    // check.
    if (!under && !CComponentsContainer::CheckComType_ShowUpFloor(tab.Group)) continue;
    auto page = std::make_unique<CTabPageInfo>(*config_, tab.Caption);
    page->InitWith(components);
    Pages.push_back(std::move(page));
  }
  if (!Pages.empty()) {
    current_ = 0;
    CurrentTab = Pages[0]->TabName;
  }
  // A pair with a name that does not resolve gets no entry, and if two pages share a source type
  // the later page decides its target.
  for (const auto& page : Pages) {
    int src = 0, dst = 0;
    if (config_->GetComTypeByName(page->SrcName, src) && config_->GetTargetComTypeByName(page->DstName, dst))
      TypeMap[src] = dst;
  }
}

CTabPageInfo* CGjLxChangeLogic::GetCurrentPage() {
  return current_ >= 0 && current_ < static_cast<int>(Pages.size()) ? Pages[static_cast<std::size_t>(current_)].get()
                                                                    : nullptr;
}

CTabPageInfo* CGjLxChangeLogic::ChooseTab(int index) {
  if (index < 0 || index >= static_cast<int>(Pages.size())) return nullptr;
  current_ = index;
  CurrentTab = Pages[static_cast<std::size_t>(index)]->TabName;
  return GetCurrentPage();
}

bool CGjLxChangeLogic::ChooseSource(const CString& srcName) {
  CTabPageInfo* page = GetCurrentPage();
  int src = 0;
  if (!page || !config_->GetComTypeByName(srcName, src)) return false;
  CStringArray targets;
  config_->GetTargetNames(src, targets);
  int dst = 0;
  // Source and first target are resolved before the page is touched, so a false return leaves page
  // and map unchanged. The size test comes first because targets[0] needs an element.
  if (targets.GetSize() == 0 || !config_->GetTargetComTypeByName(targets[0], dst)) return false;
  CString def;
  config_->GetDefaultByName(srcName, def);
  page->SetSource(srcName, def);
  // DstName is read after SetSource, so the map follows the target the page now holds.
  if (config_->GetTargetComTypeByName(page->DstName, dst)) TypeMap[src] = dst;
  return true;
}

void CGjLxChangeLogic::ChooseTarget(const CString& srcName, const CString& dstName) {
  int src = 0, dst = 0;
  if (!config_->GetComTypeByName(srcName, src) || !config_->GetTargetComTypeByName(dstName, dst)) return;
  TypeMap[src] = dst;
  if (CTabPageInfo* page = GetCurrentPage()) page->DstName = dstName;
}

bool CGjLxChangeLogic::IsSwapPair(int src, int dst) {
  // 104 pairs with 101, 102, 107 or 113 in either direction: (101,104) and (104,101) are swap
  // pairs, (101,102) is not.
  auto swapped = [](int a, int b) { return b == 104 && (a == 101 || a == 102 || a == 107 || a == 113); };
  return swapped(src, dst) || swapped(dst, src);
}

// ---- the run

void CGjLxChangeLogic::BeginRun() {
  run_ = std::make_unique<RunState>();
  run_->floor = CSLComponentManager::Instance()->GetCurFloorID();
  std::vector<CComponentRecord> records;
  run_->floorRead = CAccessProject_ComponentsTable().GetFloorComponents(run_->floor, records) != FALSE;
  for (const CComponentRecord& r : records) run_->byType[r.comType].push_back({r.id, r.comName});
  int ldmbg = 0;
  run_->ldmbgKnown = CProjectFloorOpr::GetFloorLDMBG(run_->floor, ldmbg) != FALSE;
  run_->ldmbg = ldmbg;
}

void CGjLxChangeLogic::LoadTarget(int dst) {
  // A step called outside ConvertCheckedComponents starts its own run here. The emplace lets a
  // type load once only, so names and lists changed later in the run are not overwritten.
  if (!run_) BeginRun();
  if (!run_->targets.emplace(dst).second) return;
  std::vector<std::pair<int, CString>> entries;
  for (const auto& [id, name] : run_->byType[dst]) {
    run_->names[dst].insert(name.str());
    entries.push_back({id, name});
  }
  run_->lists[dst].Reset(entries);
}

int CGjLxChangeLogic::ConvertCheckedComponents() {
  messages_.clear();
  BeginRun();
  std::vector<int> converted;
  {
    CProjectTransaction tx;
    if (!tx.IsActive()) {
      AddMessage(L"无法开始写入工程数据,未转换任何构件: " + tx.GetLastError());
      run_.reset();
      return 0;
    }
    // An id checked on several pages is tried once, even if that try fails. Ids that
    // ConvertComponent accepts go on to the drawing.
    std::unordered_set<int> seen;
    for (const auto& page : Pages)
      for (int id : page->GetCheckedIds())
        if (seen.insert(id).second && ConvertComponent(id)) converted.push_back(id);
    // With nothing converted there is nothing to commit. A failed commit returns before
    // UpdateDrawing, so the drawing is left alone.
    if (!converted.empty() && !tx.Commit()) {
      AddMessage(L"工程数据未能保存,未转换任何构件: " + tx.GetLastError());
      run_.reset();
      return 0;
    }
  }
  if (run_->writeFailures > 0) {
    CString text;
    text.Format(L"%d 个构件的工程数据未能写入,这些构件未转换。", run_->writeFailures);
    AddMessage(text);
  }
  // The failure count lives in run_, so it is reported before this reset. Dropping run_ makes the
  // next run read the floor afresh.
  run_.reset();
  UpdateDrawing(converted);
  return static_cast<int>(converted.size());
}
