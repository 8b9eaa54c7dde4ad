#include "modelcheck/ui/CloudResultTree.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "common/RemoveDuplicates.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace {

using F = CDataSet_CloudCheck::CFieldInfo;

int FieldIndex(const NDataModelDataSet& set, const wchar_t* name) { return set.FindField(name); }

bool PassesDisplay(int displayFilter, int enable) {
  if (displayFilter == CCloudResultTree::kShowActive && enable == 0) return false;
  if (displayFilter == CCloudResultTree::kShowIgnored && enable == 1) return false;
  return true;
}

}  // namespace

// ----------------------------------------------------------------- groups

CCloudResultTree::RuleGroups::RuleGroups(const CCloudResultTree& tree, int checkType, const CheckFindingList& list,
                                         bool byFloor)
    : checkType_(checkType), list_(list) {
  const int n = list.GetSize();
  showKeys_.resize(static_cast<std::size_t>(n), 0);
  std::unordered_set<int> seenFloors;
  for (int i = 0; i < n; ++i) {
    const ComIdErrorInfo& f = list[i];
    if (seenFloors.insert(f.floorId).second) floors_.push_back(f.floorId);
    showKeys_[static_cast<std::size_t>(i)] = tree.showIds.ValueOr(f.comId, 0);
    if (!PassesDisplay(tree.displayFilter, f.enable)) continue;
    const int floorKey = byFloor ? f.floorId : kAnyFloor;
    groups_[Key(floorKey, kAnyType)].push_back(i);
    if (f.comType != 0) groups_[Key(floorKey, f.comType)].push_back(i);
    if (f.comId == 0) groups_[Key(floorKey, kNoComponentType)].push_back(i);
  }
}

long long CCloudResultTree::RuleGroups::Key(int floorId, int typeCode) {
  return (static_cast<long long>(floorId) << 32) | static_cast<unsigned int>(typeCode);
}

const std::vector<int>* CCloudResultTree::RuleGroups::Group(int floorId, int typeCode) const {
  const auto it = groups_.find(Key(floorId, typeCode));
  return it == groups_.end() ? nullptr : &it->second;
}

// ------------------------------------------------------------------ tree

CCloudResultTree::CCloudResultTree() {
  rows.EnsureFields();
  fId_ = FieldIndex(rows, F::id);
  fCatagory_ = FieldIndex(rows, F::catagory);
  fName_ = FieldIndex(rows, F::name);
  fErrorinfo_ = FieldIndex(rows, F::errorinfo);
  fLevel_ = FieldIndex(rows, F::level);
  fMethod_ = FieldIndex(rows, F::method);
  fEnable_ = FieldIndex(rows, F::enable);
  fProgress_ = FieldIndex(rows, F::progress);
}

void CCloudResultTree::LoadRuleTables(const NDataModelDataSet* modules) {
  ruleNames.RemoveAll();
  ruleLevels.RemoveAll();
  showStyles.RemoveAll();
  if (!modules) return;
  for (int r = 1; r <= modules->GetRowCount(); ++r) {
    const int id = modules->GetAsInteger(F::id, r);
    ruleNames.Add(id, modules->GetAsString(F::name, r));
    ruleLevels.Add(id, modules->GetAsInteger(F::level, r));
    showStyles.Add(id, modules->GetAsInteger(F::showstyle, r));
  }
}

void CCloudResultTree::SetResults(const CCheckResultMap& map) { results.CopyFrom(map); }

void CCloudResultTree::MergeResults(const CCheckResultMap& map) {
  for (int i = 0; i < map.GetSize(); ++i) {
    const int type = map.GetKeyAt(i);
    const CheckFindingListPtr& incoming = map.GetValueAt(i);
    if (!incoming) continue;
    const int j = results.Find(type);
    if (j < 0) {
      auto list = std::make_shared<CheckFindingList>();
      list->Append(*incoming);
      results.Add(type, list);
      continue;
    }
    CheckFindingListPtr mine = results.GetValueAt(j);
    if (mine == incoming) continue;  // the very same list: nothing to add
    if (!mine) {
      mine = std::make_shared<CheckFindingList>();
      results.SetValueAt(j, mine);
    }
    mine->Append(*incoming);
  }
}

int CCloudResultTree::ShowStyleOf(int checkType) const {
  int style = kStyleTypes | kStyleFloors;
  showStyles.Lookup(checkType, style);
  return style;
}

CCloudResultTree::NodePtr CCloudResultTree::AddRuleNode(Node& parent, int checkType) const {
  auto node = std::make_shared<Node>();
  node->kind = kRule;
  ruleNames.Lookup(checkType, node->name);
  node->id = checkType;
  ruleLevels.Lookup(checkType, node->level);
  if (levelFilter != -1 && levelFilter != node->level) return nullptr;
  parent.children.Add(node);
  return node;
}

std::vector<int> CCloudResultTree::SortedFloors(const RuleGroups& rule) const {
  std::unordered_map<int, int> position;
  for (int i = 0; i < floorNames.GetSize(); ++i) position.emplace(floorNames.GetKeyAt(i), i);
  std::vector<std::pair<int, int>> keyed;  // (key, floor)
  keyed.reserve(rule.Floors().size());
  for (const int floor : rule.Floors()) {
    const auto it = position.find(floor);
    keyed.emplace_back(it == position.end() ? -1 : it->second, floor);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> floors;
  floors.reserve(keyed.size());
  for (const auto& k : keyed) floors.push_back(k.second);
  return floors;
}

std::vector<CCloudResultTree::NodePtr> CCloudResultTree::AddFloorNodes(Node& parent,
                                                                       const std::vector<int>& floors) const {
  std::vector<NodePtr> added;
  for (const int floor : floors) {
    if (floorFilter != -1 && floorFilter != floor) continue;
    auto node = std::make_shared<Node>();
    node->kind = kFloor;
    CString name;
    floorNames.Lookup(floor, name);
    node->name = name + L" 层";
    node->id = floor;
    node->level = parent.level;
    parent.children.Add(node);
    added.push_back(node);
  }
  return added;
}

std::vector<CCloudResultTree::NodePtr> CCloudResultTree::AddTypeNodes(Node& parent) const {
  CMapA2BArray<int, CString> types = typeNames;
  const int zero = types.Find(kNoComponentType);
  if (zero < 0)
    types.Add(kNoComponentType, kCloudNoComponentName);
  else
    types.SetValueAt(zero, kCloudNoComponentName);

  std::vector<NodePtr> added;
  Node* category = nullptr;
  for (int i = 0; i < types.GetSize(); ++i) {
    const int code = types.GetKeyAt(i);
    if (typeFilter != -1 && (code / 100) * 100 != typeFilter) continue;
    auto node = std::make_shared<Node>();
    node->name = types.GetValueAt(i);
    node->id = code;
    node->level = parent.level;
    if (code % 100 == 0) {
      node->kind = code == kNoComponentType ? kSubType : kCategory;
      parent.children.Add(node);
      added.push_back(node);
      category = node.get();
    } else {
      if (!category) continue;  // a sub-type before any family is never shown
      node->kind = kSubType;
      category->children.Add(node);
      added.push_back(node);
    }
  }
  return added;
}

void CCloudResultTree::AddFindingNodes(Node& parent, const RuleGroups& rule, int floorId, int typeCode) const {
  const std::vector<int>* group = rule.Group(floorId, typeCode);
  if (!group) return;
  const CheckFindingList& list = rule.List();
  std::vector<std::pair<int, NodePtr>> made;  // (show key, node)
  made.reserve(group->size());
  int n = 0;
  for (const int index : *group) {
    const ComIdErrorInfo& f = list[index];
    ++n;
    auto node = std::make_shared<Node>();
    node->kind = kFinding;
    if (f.comId != 0)
      node->name = f.comName;
    else
      node->name = L"错误" + qzcommon::CStr(n);
    node->info = f.message;
    node->catagory = rule.CheckType();
    node->id = index;
    node->enable = f.enable;
    node->level = parent.level;
    made.emplace_back(rule.ShowKey(index), std::move(node));
  }
  std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  parent.children.vec().reserve(parent.children.vec().size() + made.size());
  for (auto& m : made) parent.children.Add(std::move(m.second));
}

CCloudResultTree::NodePtr CCloudResultTree::BuildTreeByRule() const {
  auto root = std::make_shared<Node>();
  root->kind = kRoot;
  static const CheckFindingList kEmpty;
  for (int i = 0; i < results.GetSize(); ++i) {
    const int type = results.GetKeyAt(i);
    NodePtr rule = AddRuleNode(*root, type);
    if (!rule) continue;
    const int style = ShowStyleOf(type);
    const CheckFindingList& list = results.GetValueAt(i) ? *results.GetValueAt(i) : kEmpty;
    const RuleGroups groups(*this, type, list, (style & kStyleFloors) != 0);
    if (style & kStyleFloors) {
      for (const NodePtr& floor : AddFloorNodes(*rule, SortedFloors(groups))) {
        if (style & kStyleTypes) {
          for (const NodePtr& t : AddTypeNodes(*floor))
            if (t->kind != kCategory) AddFindingNodes(*t, groups, floor->id, t->id);
        } else {
          // Grouped by floor alone: the floor's findings without a component.
          AddFindingNodes(*floor, groups, floor->id, kNoComponentType);
        }
      }
    } else if (style & kStyleTypes) {
      for (const NodePtr& t : AddTypeNodes(*rule))
        if (t->kind != kCategory) AddFindingNodes(*t, groups, kAnyFloor, t->id);
    } else {
      AddFindingNodes(*rule, groups, kAnyFloor, kAnyType);
    }
  }
  PruneEmpty(*root);
  AggregateEnable(*root);
  return root;
}

CCloudResultTree::NodePtr CCloudResultTree::BuildTreeByComponent() const {
  auto root = std::make_shared<Node>();
  root->kind = kRoot;
  static const CheckFindingList kEmpty;
  // Each rule's findings are grouped once, for every type node.
  struct Rule {
    int type;
    int style;
    std::unique_ptr<RuleGroups> groups;
    std::vector<int> floors;
  };
  std::vector<Rule> rules;
  rules.reserve(static_cast<std::size_t>(results.GetSize()));
  for (int i = 0; i < results.GetSize(); ++i) {
    const int type = results.GetKeyAt(i);
    const int style = ShowStyleOf(type);
    const CheckFindingList& list = results.GetValueAt(i) ? *results.GetValueAt(i) : kEmpty;
    Rule rule{type, style, std::make_unique<RuleGroups>(*this, type, list, (style & kStyleFloors) != 0), {}};
    if (style & kStyleFloors) rule.floors = SortedFloors(*rule.groups);
    rules.push_back(std::move(rule));
  }
  for (const NodePtr& t : AddTypeNodes(*root)) {
    if (t->kind == kCategory) continue;
    for (const Rule& r : rules) {
      NodePtr ruleNode = AddRuleNode(*t, r.type);
      if (!ruleNode) continue;
      if (r.style & kStyleFloors) {
        for (const NodePtr& floor : AddFloorNodes(*ruleNode, r.floors))
          AddFindingNodes(*floor, *r.groups, floor->id, t->id);
      } else {
        AddFindingNodes(*ruleNode, *r.groups, kAnyFloor, t->id);
      }
    }
  }
  PruneEmpty(*root);
  AggregateEnable(*root);
  return root;
}

bool CCloudResultTree::PruneEmpty(Node& node) {
  std::vector<NodePtr>& children = node.children.vec();
  std::vector<bool> keep(children.size(), true);
  for (std::size_t i = children.size(); i-- > 0;) {
    Node& child = *children[i];
    if (child.kind == kFinding) continue;
    if (PruneEmpty(child)) keep[i] = false;
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < children.size(); ++i)
    if (keep[i]) children[kept++] = std::move(children[i]);
  children.resize(kept);
  return children.empty();
}

int CCloudResultTree::AggregateEnable(Node& node) {
  AcArray<int> values;
  const std::vector<NodePtr>& children = node.children.vec();
  for (std::size_t i = children.size(); i-- > 0;) {
    Node& child = *children[i];
    values.append(child.kind == kFinding ? child.enable : AggregateEnable(child));
  }
  RemoveDuplicates(values);
  int result;
  if (values.contains(2))
    result = 2;
  else if (values.length() == 1)
    result = values[0];
  else if (values.isEmpty())
    result = 3;
  else if (values.length() == 2)
    result = values[0] == 3 ? values[1] : values[1] == 3 ? values[0] : 2;
  else
    result = 2;
  if (result == 0) node.enable = 0;
  if (result == 1) node.enable = 1;
  return result;
}

void CCloudResultTree::ShowTree(const Node& root) {
  rows.Reset();
  depths.RemoveAll();
  kinds.clear();
  struct Walker {
    CCloudResultTree& t;
    void Visit(const Node& node, int depth, int carried) {
      int level = carried;
      if (node.kind == kRule) t.ruleLevels.Lookup(node.id, level);
      const int r = t.rows.InsertRow(0);
      t.rows.SetAsInteger(t.fId_, r, node.id);
      t.rows.SetAsInteger(t.fCatagory_, r, node.catagory);
      t.rows.SetAsString(t.fName_, r, node.name);
      if (node.kind == kFinding) t.rows.SetAsString(t.fErrorinfo_, r, node.info);
      t.rows.SetAsInteger(t.fLevel_, r, level);
      t.rows.SetAsString(t.fMethod_, r, node.enable == 1 ? kCloudMethodIgnore : kCloudMethodRestore);
      t.rows.SetAsInteger(t.fEnable_, r, node.enable);
      t.rows.SetAsInteger(t.fProgress_, r, depth);
      t.depths.Add(static_cast<UINT>(depth));
      t.kinds.push_back(node.kind);
      for (const NodePtr& child : node.children) Visit(*child, depth + 1, level);
    }
  } walker{*this};
  for (const NodePtr& child : root.children) walker.Visit(*child, 1, 0);
}

void CCloudResultTree::Rebuild(int order) {
  const NodePtr root = order == kByRule ? BuildTreeByRule() : BuildTreeByComponent();
  ShowTree(*root);
}

// ------------------------------------------------------------------- rows

int CCloudResultTree::GetSubtreeEnd(int row) const {
  const int count = depths.GetSize();
  if (row < 1 || row > count || row > RowCount()) return -1;
  const UINT depth = depths[row - 1];
  int end = row;
  while (end < count && depths[end] > depth) ++end;
  return end;
}

ComIdErrorInfo* CCloudResultTree::MutableFinding(int checkType, int index) {
  const int i = results.Find(checkType);
  if (i < 0) return nullptr;
  const CheckFindingListPtr& list = results.GetValueAt(i);
  if (!list || index < 0 || index >= list->GetSize()) return nullptr;
  return &(*list)[index];
}

const ComIdErrorInfo* CCloudResultTree::FindingOfRow(int row) const {
  if (row < 1 || row > RowCount()) return nullptr;
  const CheckFindingList* list = results.Get(rows.GetAsInteger(fCatagory_, row));
  const int index = rows.GetAsInteger(fId_, row);
  if (!list || index < 0 || index >= list->GetSize()) return nullptr;
  return &(*list)[index];
}

int CCloudResultTree::SetFindingEnable(int checkType, int index, int flag) {
  ComIdErrorInfo* f = MutableFinding(checkType, index);
  if (!f) return 0;
  f->enable = flag;
  return 1;
}

int CCloudResultTree::SetSubtreeEnable(int row, int ignore) {
  const int end = GetSubtreeEnd(row);
  if (end < 0) return -1;
  const int flag = ignore ? 0 : 1;
  for (int r = row; r <= end; ++r) {
    rows.SetAsInteger(fEnable_, r, flag);
    SetFindingEnable(rows.GetAsInteger(fCatagory_, r), rows.GetAsInteger(fId_, r), flag);
  }
  return end;
}

void CCloudResultTree::SetAllEnable(int ignore) {
  const int flag = ignore ? 0 : 1;
  for (int r = 1; r <= RowCount(); ++r) rows.SetAsInteger(fEnable_, r, flag);
  for (int i = 0; i < results.GetSize(); ++i)
    if (const CheckFindingListPtr& list = results.GetValueAt(i))
      for (ComIdErrorInfo& f : *list) f.enable = flag;
}

int CCloudResultTree::TakeSubtreeFindings(int row, CCheckResultMap& out) {
  const int end = GetSubtreeEnd(row);
  if (end < 0) return -1;
  std::vector<std::pair<int, std::unordered_set<int>>> sets;  // per type, first-met order
  std::unordered_map<int, std::size_t> slot;
  for (int r = row; r <= end; ++r) {
    const int type = rows.GetAsInteger(fCatagory_, r);
    const int index = rows.GetAsInteger(fId_, r);
    const CheckFindingList* list = results.Get(type);
    if (!list || index < 0 || index >= list->GetSize()) continue;
    auto [it, added] = slot.emplace(type, sets.size());
    if (added) sets.emplace_back(type, std::unordered_set<int>());
    sets[it->second].second.insert(index);
  }
  for (auto& [type, indexes] : sets) {
    const CheckFindingListPtr list = results.GetValueAt(results.Find(type));
    CheckFindingList taken;
    std::vector<ComIdErrorInfo>& shown = list->vec();
    for (int i = static_cast<int>(shown.size()); i-- > 0;)
      if (indexes.count(i)) taken.Add(shown[static_cast<std::size_t>(i)]);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (!indexes.count(static_cast<int>(i))) {
        if (kept != i) shown[kept] = std::move(shown[i]);
        ++kept;
      }
    // The list is shared with the copies of the map: it is changed in place.
    shown.resize(kept);
    out.Merge(type, taken);
  }
  return end;
}

void CCloudResultTree::CountByLevel(int& reminders, int& possible, int& certain) const {
  reminders = possible = certain = 0;
  for (int i = 0; i < results.GetSize(); ++i) {
    const CheckFindingListPtr& list = results.GetValueAt(i);
    const int n = list ? list->GetSize() : 0;
    int level = 0;
    if (!ruleLevels.Lookup(results.GetKeyAt(i), level)) continue;
    if (level == 1) reminders += n;
    if (level == 2) possible += n;
    if (level == 3) certain += n;
  }
}
