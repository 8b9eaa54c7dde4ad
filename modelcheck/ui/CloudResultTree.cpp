/*
 * Turns the findings of each check type into a tree, grouped by rule or by component type, and the
 * tree into flat table rows. Rebuild builds the nodes under the current filters, drops empty
 * branches, works out the enable marks and writes the rows depth first, with depths and kinds in
 * step with them. A finding's row holds its check type and its index in that type's list. Taking
 * findings out shifts those indexes, so the rows must be rebuilt before they are used to reach a
 * finding again.
 */
#include "modelcheck/ui/CloudResultTree.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "suite/qzshared/text/qzcommon_text.h"

namespace {

using F = CDataSet_CloudCheck::CFieldInfo;

int FieldIndex(const NDataModelDataSet& set, const wchar_t* name) { return set.FindField(name); }

// Only the marks 0 and 1 are ever filtered out; any other mark, or any other filter value, lets
// the finding through.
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
  // Builds a sorted index of one rule's findings: keys_ and indexes_ run in parallel, so the
  // findings of one floor and type form a single run that Group finds by binary search.
  const int n = list.GetSize();
  // Findings hidden by the display filter keep 0 here. They get no entry either, so no group leads
  // to that value.
  showKeys_.resize(static_cast<std::size_t>(n), 0);
  // A project has a few dozen floors: they are searched in the list until
  // there are more, then in a hashed set.
  constexpr std::size_t kFewFloors = 32;
  std::unordered_set<int> seenFloors;
  auto noteFloor = [&](int floor) {
    if (floors_.size() < kFewFloors) {
      if (std::find(floors_.begin(), floors_.end(), floor) != floors_.end()) return;
      floors_.push_back(floor);
      // When the 32nd floor is added, the set takes over all floors listed so far; from then on
      // the set alone tells whether a floor is new, while floors_ keeps the first-met order.
      if (floors_.size() == kFewFloors) seenFloors.insert(floors_.begin(), floors_.end());
      return;
    }
    if (seenFloors.insert(floor).second) floors_.push_back(floor);
  };
  std::vector<std::pair<long long, int>> entries;
  entries.reserve(static_cast<std::size_t>(n) * 2);
  for (int i = 0; i < n; ++i) {
    const ComIdErrorInfo& f = list[i];
    // Noted before the display test, so a floor whose findings are all hidden is still listed. The
    // tree builders ask for a non-empty group before they make its node.
    noteFloor(f.floorId);
    if (!PassesDisplay(tree.displayFilter, f.enable)) continue;
    // Only the findings shown are sorted by their show id.
    showKeys_[static_cast<std::size_t>(i)] = tree.ShowIdOf(f.comId);
    // Without floor grouping all findings share the one key kAnyFloor, and readers of the groups
    // must ask with that same value.
    const int floorKey = byFloor ? f.floorId : kAnyFloor;
    entries.emplace_back(Key(floorKey, kAnyType), i);
    // A finding can be in three groups at once: with comType 105 and comId 0 it goes under any
    // type, under 105 and under no component.
    if (f.comType != 0) entries.emplace_back(Key(floorKey, f.comType), i);
    if (f.comId == 0) entries.emplace_back(Key(floorKey, kNoComponentType), i);
  }
  // Entries are made in index order: a stable sort by key keeps it in each group.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  keys_.reserve(entries.size());
  indexes_.reserve(entries.size());
  for (const auto& e : entries) {
    if (keys_.empty() || keys_.back() != e.first) {
      // Reached at the first entry of each key, so typeFloors_ gets each pair of type and floor
      // once. types_ gets a type once per floor and is made unique below.
      const int type = static_cast<int>(static_cast<unsigned int>(e.first));
      types_.push_back(type);
      typeFloors_.emplace_back(type, static_cast<int>(e.first >> 32));
    }
    keys_.push_back(e.first);
    indexes_.push_back(e.second);
  }
  std::sort(types_.begin(), types_.end());
  types_.erase(std::unique(types_.begin(), types_.end()), types_.end());
  std::sort(typeFloors_.begin(), typeFloors_.end());
}

// The floors come out ascending because typeFloors_ is sorted, and the binary search in
// BuildTreeByComponent depends on that. A floor id below kAnyFloor would be passed over.
std::vector<int> CCloudResultTree::RuleGroups::FloorsOf(int typeCode) const {
  std::vector<int> floors;
  auto it = std::lower_bound(typeFloors_.begin(), typeFloors_.end(), std::make_pair(typeCode, kAnyFloor));
  for (; it != typeFloors_.end() && it->first == typeCode; ++it) floors.push_back(it->second);
  return floors;
}

std::vector<int> CCloudResultTree::RuleGroups::TypesOn(int floorId) const {
  // Types are the keys' unsigned low halves: a floor's keys run from type 0 to type -1.
  const auto first = std::lower_bound(keys_.begin(), keys_.end(), Key(floorId, 0));
  const auto last = std::upper_bound(first, keys_.end(), Key(floorId, -1));
  std::vector<int> types;
  for (auto k = first; k != last; ++k) {
    const int code = static_cast<int>(static_cast<unsigned int>(*k));
    if (types.empty() || types.back() != code) types.push_back(code);
  }
  // In key order negative codes stand last, because the low half is unsigned; this sort puts them
  // first, in signed order.
  std::sort(types.begin(), types.end());
  return types;
}

// Floor 3 with type 105 gives 3 * 2^32 + 105. The cast to unsigned stops a negative type from
// spreading its sign into the floor half, so keys sort by floor first and by type within the
// floor.
long long CCloudResultTree::RuleGroups::Key(int floorId, int typeCode) {
  return (static_cast<long long>(floorId) << 32) | static_cast<unsigned int>(typeCode);
}

// A key that has no findings gives an empty range. The range points into indexes_, so it must not
// outlive this object.
CCloudResultTree::RuleGroups::Range CCloudResultTree::RuleGroups::Group(int floorId, int typeCode) const {
  const long long key = Key(floorId, typeCode);
  const auto range = std::equal_range(keys_.begin(), keys_.end(), key);
  Range r;
  r.first = indexes_.data() + (range.first - keys_.begin());
  r.last = indexes_.data() + (range.second - keys_.begin());
  return r;
}

// ------------------------------------------------------------------ tree

CCloudResultTree::CCloudResultTree() {
  // The fields must exist before their positions are looked up. ShowTree and the row methods then
  // reach the cells by these stored positions instead of by name.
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

// With a null table the three maps stay empty: ShowStyleOf then answers with both groupings, and
// CountByLevel counts nothing.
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

// An empty table counts as valid, so ShowIdOf answers 0 for every id without sorting first.
void CCloudResultTree::ClearShowIds() {
  showPairs_.clear();
  showSorted_.clear();
  showDense_.clear();
  showSortedValid_ = true;
}

// Only marks the lookup as stale. The sort waits for the next ShowIdOf, so loading many pairs
// costs one sort as long as no lookup comes in between.
void CCloudResultTree::AddShowId(int comId, int showId) {
  showPairs_.emplace_back(comId, showId);
  showSortedValid_ = false;
}

// Although const, the first call after AddShowId rebuilds the cached tables. An unknown component
// id gives 0.
int CCloudResultTree::ShowIdOf(int comId) const {
  if (!showSortedValid_) {
    showSorted_ = showPairs_;
    // The sort must be stable: among several pairs with one component id, the first added comes
    // first, and that is the one unique keeps.
    std::stable_sort(showSorted_.begin(), showSorted_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    showSorted_.erase(std::unique(showSorted_.begin(), showSorted_.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      showSorted_.end());
    showSortedValid_ = true;
    // Component ids are mostly dense: a table then answers without a search.
    showDense_.clear();
    if (!showSorted_.empty()) {
      showDenseBase_ = showSorted_.front().first;
      const long long span = static_cast<long long>(showSorted_.back().first) - showDenseBase_ + 1;
      // The limit bounds the memory used for gaps: 1000 ids may span up to 4 * 1000 + 1024 = 5024
      // places. A wider span leaves showDense_ empty, and the binary search below answers instead.
      if (span <= 4 * static_cast<long long>(showSorted_.size()) + 1024) {
        // Gaps hold 0, the same answer the binary search gives for an id it does not find.
        showDense_.assign(static_cast<std::size_t>(span), 0);
        for (const auto& pair : showSorted_) showDense_[static_cast<std::size_t>(pair.first - showDenseBase_)] = pair.second;
      }
    }
  }
  if (!showDense_.empty()) {
    const long long at = static_cast<long long>(comId) - showDenseBase_;
    return at >= 0 && at < static_cast<long long>(showDense_.size()) ? showDense_[static_cast<std::size_t>(at)] : 0;
  }
  const auto it = std::lower_bound(showSorted_.begin(), showSorted_.end(), comId,
                                   [](const auto& pair, int id) { return pair.first < id; });
  return it != showSorted_.end() && it->first == comId ? it->second : 0;
}

void CCloudResultTree::SetResults(const CCheckResultMap& map) { results.CopyFrom(map); }

// Findings are appended without being compared, so equal ones end up in the list twice.
void CCloudResultTree::MergeResults(const CCheckResultMap& map) {
  for (int i = 0; i < map.GetSize(); ++i) {
    const int type = map.GetKeyAt(i);
    const CheckFindingListPtr& incoming = map.GetValueAt(i);
    if (!incoming) continue;
    const int j = results.Find(type);
    if (j < 0) {
      // A new list is made instead of sharing the incoming pointer, so that later changes in place
      // to one map do not reach the other.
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
  // The filter is tested before the node is attached, so a rejected rule leaves nothing in the
  // parent. Callers must expect null.
  if (levelFilter != -1 && levelFilter != node->level) return nullptr;
  parent.children.Add(node);
  return node;
}

// Puts the rule's floors in the order of floorNames. Floors it does not know get the key -1 and
// come first, in first-met order: with names for 5 and 2, the floors 2, 9, 5 get the keys 1, -1, 0
// and come out as 9, 5, 2.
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

std::vector<CCloudResultTree::NodePtr> CCloudResultTree::AddFloorNodes(Node& parent, const std::vector<int>& floors,
                                                                       const Wanted& wanted) const {
  std::vector<NodePtr> added;
  for (const int floor : floors) {
    if (floorFilter != -1 && floorFilter != floor) continue;
    // An empty function accepts every floor.
    if (wanted && !wanted(floor)) continue;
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

CCloudResultTree::TypeList CCloudResultTree::MakeTypeList() const {
  TypeList types;
  types.reserve(static_cast<std::size_t>(typeNames.GetSize()) + 1);
  bool zero = false;
  for (int i = 0; i < typeNames.GetSize(); ++i) {
    const int code = typeNames.GetKeyAt(i);
    const bool isZero = code == kNoComponentType;
    zero = zero || isZero;
    // The filter names a whole family: 100 lets 100 to 199 through, since 150 / 100 * 100 is 100.
    if (typeFilter != -1 && (code / 100) * 100 != typeFilter) continue;
    types.emplace_back(code, isZero ? CString(kCloudNoComponentName) : typeNames.GetValueAt(i));
  }
  // Without this entry, findings that have no component would have no type node to go under when
  // typeNames does not list the code.
  if (!zero && (typeFilter == -1 || typeFilter == 0)) types.emplace_back(kNoComponentType, CString(kCloudNoComponentName));
  return types;
}

// Depends on the order of the list: a code divisible by 100 opens a family, and the codes after it
// belong to that family until the next such code. For 100, 101, 102, 200 with only 102 wanted, the
// nodes are 100 and, under it, 102; 200 is not made.
std::vector<CCloudResultTree::NodePtr> CCloudResultTree::AddTypeNodes(Node& parent, const TypeList& types,
                                                                      const Wanted& wanted) const {
  std::vector<NodePtr> added;
  // The current category, made when a node first goes under it.
  const std::pair<int, CString>* pending = nullptr;
  NodePtr category;
  auto make = [&parent](int code, const CString& name, int kind) {
    auto node = std::make_shared<Node>();
    node->kind = kind;
    node->name = name;
    node->id = code;
    node->level = parent.level;
    return node;
  };
  auto categoryNode = [&]() -> NodePtr {
    if (!category && pending) {
      category = make(pending->first, pending->second, pending->first == kNoComponentType ? kSubType : kCategory);
      parent.children.Add(category);
      added.push_back(category);
    }
    return category;
  };
  for (const auto& type : types) {
    const int code = type.first;
    if (code % 100 == 0) {
      pending = &type;
      category = nullptr;
      // "不区分构件" holds findings itself.
      if (code == kNoComponentType && (!wanted || wanted(code))) categoryNode();
      continue;
    }
    if (!pending) continue;  // a sub-type before any family is never shown
    if (wanted && !wanted(code)) continue;
    NodePtr under = categoryNode();
    NodePtr node = make(code, type.second, kSubType);
    under->children.Add(node);
    added.push_back(node);
  }
  return added;
}

// Prepares the type list for lookup by code. family holds, for each place, the place of its
// heading, or -1 before the first heading: the codes 5, 100, 101, 200 give -1, 1, 1, 3. places is
// sorted by code so that it can be searched.
CCloudResultTree::TypeIndex::TypeIndex(TypeList list) : types(std::move(list)) {
  family.reserve(types.size());
  places.reserve(types.size());
  int heading = -1;
  for (std::size_t i = 0; i < types.size(); ++i) {
    const int code = types[i].first;
    if (code % 100 == 0) heading = static_cast<int>(i);
    family.push_back(heading);
    places.emplace_back(code, static_cast<int>(i));
  }
  std::sort(places.begin(), places.end());
}

// Starts from the codes present instead of walking the whole type list. With 100, 101, 102, 200,
// 201 listed and 101 and 201 present, the places are 1 and 4, and the nodes made are 100, 101, 200
// and 201. The codes in present must be distinct, or a place would get two nodes.
std::vector<CCloudResultTree::NodePtr> CCloudResultTree::AddPresentTypeNodes(Node& parent, const TypeIndex& index,
                                                                             const std::vector<int>& present) const {
  // The places AddTypeNodes would make a node at: a present sub-type under
  // a family, or a present "不区分构件"; other families never hold findings.
  std::vector<int> at;
  for (const int code : present) {
    // The comparison reads only the code, so the -1 has no effect, and a code listed twice yields
    // both of its places.
    const auto range = std::equal_range(index.places.begin(), index.places.end(), std::make_pair(code, -1),
                                        [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = range.first; it != range.second; ++it) {
      const int place = it->second;
      if (code == kNoComponentType || (code % 100 != 0 && index.family[static_cast<std::size_t>(place)] >= 0))
        at.push_back(place);
    }
  }
  // Back in list order the members of a family stand together, so remembering the one open heading
  // is enough to make each category once.
  std::sort(at.begin(), at.end());
  std::vector<NodePtr> added;
  int open = -1;  // the place of the category made last
  NodePtr category;
  for (const int place : at) {
    const std::pair<int, CString>& type = index.types[static_cast<std::size_t>(place)];
    const int heading = type.first % 100 == 0 ? place : index.family[static_cast<std::size_t>(place)];
    if (heading != open) {
      const std::pair<int, CString>& family = index.types[static_cast<std::size_t>(heading)];
      category = MakeTypeNode(parent, family.first, family.second,
                              family.first == kNoComponentType ? kSubType : kCategory);
      added.push_back(category);
      open = heading;
    }
    // A place that is its own heading already got its node above.
    if (heading != place) added.push_back(MakeTypeNode(*category, type.first, type.second, kSubType));
  }
  return added;
}

CCloudResultTree::NodePtr CCloudResultTree::MakeTypeNode(Node& parent, int code, const CString& name, int kind) const {
  auto node = std::make_shared<Node>();
  node->kind = kind;
  node->name = name;
  node->id = code;
  node->level = parent.level;
  parent.children.Add(node);
  return node;
}

void CCloudResultTree::AddFindingNodes(Node& parent, const RuleGroups& rule, int floorId, int typeCode) const {
  const RuleGroups::Range group = rule.Group(floorId, typeCode);
  if (group.empty()) return;
  const CheckFindingList& list = rule.List();
  std::vector<std::pair<int, Leaf>> made;  // (show key, leaf)
  made.reserve(group.size());
  int n = 0;
  for (const int index : group) {
    Leaf leaf;
    leaf.finding = &list[index];
    leaf.index = index;
    leaf.checkType = rule.CheckType();
    // Counts every finding of the group in list order, before the sort by show id. Only findings
    // without a component show the number, so the numbers seen can have gaps.
    leaf.serial = ++n;
    made.emplace_back(rule.ShowKey(index), leaf);
  }
  // Findings with equal show ids, such as the 0 of components not in the table, keep their list
  // order.
  std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  parent.leaves.reserve(parent.leaves.size() + made.size());
  for (const auto& m : made) parent.leaves.push_back(m.second);
}

// Under each rule the show style decides whether floors, types, both or neither follow. Most empty
// branches are never made; PruneEmpty removes the rest, such as a rule whose findings are all
// hidden.
CCloudResultTree::NodePtr CCloudResultTree::BuildTreeByRule() const {
  auto root = std::make_shared<Node>();
  root->kind = kRoot;
  static const CheckFindingList kEmpty;
  const TypeIndex types(MakeTypeList());
  for (int i = 0; i < results.GetSize(); ++i) {
    const int type = results.GetKeyAt(i);
    NodePtr rule = AddRuleNode(*root, type);
    if (!rule) continue;
    const int style = ShowStyleOf(type);
    const CheckFindingList& list = results.GetValueAt(i) ? *results.GetValueAt(i) : kEmpty;
    const RuleGroups groups(*this, type, list, (style & kStyleFloors) != 0);
    if (style & kStyleFloors) {
      // With types below, any shown finding admits the floor, even one whose type the type filter
      // leaves out; PruneEmpty then removes the empty floor.
      const int floorType = style & kStyleTypes ? kAnyType : kNoComponentType;
      const Wanted floorWanted = [&groups, floorType](int floor) { return !groups.Group(floor, floorType).empty(); };
      for (const NodePtr& floor : AddFloorNodes(*rule, SortedFloors(groups), floorWanted)) {
        if (style & kStyleTypes) {
          const int floorId = floor->id;
          // The returned list holds the category headings as well, which must be skipped because
          // findings belong to the nodes below them.
          for (const NodePtr& t : AddPresentTypeNodes(*floor, types, groups.TypesOn(floorId)))
            if (t->kind != kCategory) AddFindingNodes(*t, groups, floorId, t->id);
        } else {
          // Grouped by floor alone: the floor's findings without a component.
          AddFindingNodes(*floor, groups, floor->id, kNoComponentType);
        }
      }
    } else if (style & kStyleTypes) {
      for (const NodePtr& t : AddPresentTypeNodes(*rule, types, groups.Types()))
        if (t->kind != kCategory) AddFindingNodes(*t, groups, kAnyFloor, t->id);
    } else {
      // The floor and type filters act only where floor and type nodes are made, so they do not
      // thin out this flat list.
      AddFindingNodes(*rule, groups, kAnyFloor, kAnyType);
    }
  }
  PruneEmpty(*root);
  AggregateEnable(*root);
  return root;
}

// Puts the component types on top and the rules below them, so a rule gets a separate node under
// each type it has findings of, each with its own floors or findings.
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
  // The types some rule has findings of.
  std::vector<int> present;
  // The codes are joined over all rules and made unique, as AddPresentTypeNodes needs them
  // distinct.
  for (const Rule& r : rules) present.insert(present.end(), r.groups->Types().begin(), r.groups->Types().end());
  std::sort(present.begin(), present.end());
  present.erase(std::unique(present.begin(), present.end()), present.end());
  for (const NodePtr& t : AddPresentTypeNodes(*root, TypeIndex(MakeTypeList()), present)) {
    if (t->kind == kCategory) continue;
    const int code = t->id;
    for (const Rule& r : rules) {
      if (!r.groups->HasType(code)) continue;  // its node would be pruned
      NodePtr ruleNode = AddRuleNode(*t, r.type);
      if (!ruleNode) continue;
      if (r.style & kStyleFloors) {
        const RuleGroups& groups = *r.groups;
        // withCode only answers which floors to keep; the order of the nodes comes from r.floors.
        const std::vector<int> withCode = groups.FloorsOf(code);
        const Wanted floorWanted = [&withCode](int floor) {
          return std::binary_search(withCode.begin(), withCode.end(), floor);
        };
        for (const NodePtr& floor : AddFloorNodes(*ruleNode, r.floors, floorWanted))
          AddFindingNodes(*floor, groups, floor->id, code);
      } else {
        AddFindingNodes(*ruleNode, *r.groups, kAnyFloor, t->id);
      }
    }
  }
  PruneEmpty(*root);
  AggregateEnable(*root);
  return root;
}

// Works from the bottom up and returns true when nothing is left in the node. The caller does the
// removing, so the root survives even when it is empty.
bool CCloudResultTree::PruneEmpty(Node& node) {
  std::vector<NodePtr>& children = node.children.vec();
  bool removed = false;
  for (std::size_t i = children.size(); i-- > 0;) {
    Node& child = *children[i];
    if (child.kind == kFinding) continue;
    if (PruneEmpty(child)) {
      // Emptied children are only reset here and erased together afterwards, which keeps the order
      // of the others and the loop's indexes valid.
      children[i].reset();
      removed = true;
    }
  }
  if (removed) children.erase(std::remove(children.begin(), children.end(), nullptr), children.end());
  return children.empty() && node.leaves.empty();
}

// Returns the common mark of everything below, 2 when marks differ, and 3 for a node with nothing
// below. In a pair, 3 gives way to the other value: 1 and 1 give 1, 0 and 1 give 2, 3 and 1 give
// 1. One 2 below makes every node above it 2.
int CCloudResultTree::AggregateEnable(Node& node) {
  // The distinct values of the children (RemoveDuplicates' rule); three
  // or more give 2 whatever they are, so only the first three are kept.
  int values[3] = {0, 0, 0};
  int distinct = 0;
  bool mixed = false;
  auto take = [&](int v) {
    mixed = mixed || v == 2;
    bool seen = false;
    for (int k = 0; k < distinct; ++k) seen = seen || values[k] == v;
    if (!seen && distinct < 3) values[distinct++] = v;
  };
  for (std::size_t i = node.leaves.size(); i-- > 0;) take(node.leaves[i].finding->enable);
  const std::vector<NodePtr>& children = node.children.vec();
  for (std::size_t i = children.size(); i-- > 0;) {
    Node& child = *children[i];
    take(child.kind == kFinding ? child.enable : AggregateEnable(child));
  }
  int result;
  if (mixed)
    result = 2;
  else if (distinct == 1)
    result = values[0];
  else if (distinct == 0)
    result = 3;
  else if (distinct == 2)
    result = values[0] == 3 ? values[1] : values[1] == 3 ? values[0] : 2;
  else
    result = 2;
  // Results other than 0 and 1 are not stored, so such a node keeps the mark it was made with;
  // only the return value carries them upwards.
  if (result == 0) node.enable = 0;
  if (result == 1) node.enable = 1;
  return result;
}

// Writes one row per node and leaf, children before leaves. With 5 old rows, a tree of 3 writes
// over rows 1 to 3 and deletes 5 and 4, while a tree of 7 writes over all 5 and inserts two more.
void CCloudResultTree::ShowTree(const Node& root) {
  // The rows of the last tree are written over, the surplus deleted from the
  // last: the rows are those of a fresh set, without making every record anew.
  const int before = rows.GetRowCount();
  depths.RemoveAll();
  kinds.clear();
  struct Walker {
    CCloudResultTree& t;
    int before;
    int next = 0;
    void Visit(const Node& node, int depth, int carried) {
      int level = carried;
      // A rule's level is handed down to the rows below it. In the tree by component, the type
      // rows stand above the rules and show the starting level 0.
      if (node.kind == kRule) t.ruleLevels.Lookup(node.id, level);
      const int r = ++next <= before ? next : t.rows.InsertRow(0);
      t.rows.SetAsInteger(t.fId_, r, node.id);
      t.rows.SetAsInteger(t.fCatagory_, r, node.catagory);
      t.rows.SetAsString(t.fName_, r, node.name);
      // A reused row may still hold the message of a finding from the last tree, so it is cleared
      // for other nodes; a newly inserted row has none to clear.
      if (node.kind == kFinding)
        t.rows.SetAsString(t.fErrorinfo_, r, node.info);
      else if (r <= before)
        t.rows.SetNull(t.fErrorinfo_, r);
      t.rows.SetAsInteger(t.fLevel_, r, level);
      t.rows.SetAsString(t.fMethod_, r, node.enable == 1 ? kCloudMethodIgnore : kCloudMethodRestore);
      t.rows.SetAsInteger(t.fEnable_, r, node.enable);
      t.rows.SetAsInteger(t.fProgress_, r, depth);
      // One entry is added per row, in row order, so depths[r - 1] belongs to row r; GetSubtreeEnd
      // depends on this.
      t.depths.Add(static_cast<UINT>(depth));
      t.kinds.push_back(node.kind);
      for (const NodePtr& child : node.children) Visit(*child, depth + 1, level);
      for (const Leaf& leaf : node.leaves) VisitLeaf(leaf, depth + 1, level);
    }
    void VisitLeaf(const Leaf& leaf, int depth, int level) {
      const ComIdErrorInfo& f = *leaf.finding;
      const int r = ++next <= before ? next : t.rows.InsertRow(0);
      // The index goes into the id field and the check type into catagory; together they are how
      // the row methods find the finding again.
      t.rows.SetAsInteger(t.fId_, r, leaf.index);
      t.rows.SetAsInteger(t.fCatagory_, r, leaf.checkType);
      if (f.comId != 0)
        t.rows.SetAsString(t.fName_, r, f.comName);
      else
        t.rows.SetAsString(t.fName_, r, L"错误" + qzcommon::CStr(leaf.serial));
      t.rows.SetAsString(t.fErrorinfo_, r, f.message);
      t.rows.SetAsInteger(t.fLevel_, r, level);
      t.rows.SetAsString(t.fMethod_, r, f.enable == 1 ? kCloudMethodIgnore : kCloudMethodRestore);
      t.rows.SetAsInteger(t.fEnable_, r, f.enable);
      t.rows.SetAsInteger(t.fProgress_, r, depth);
      t.depths.Add(static_cast<UINT>(depth));
      t.kinds.push_back(kFinding);
    }
  } walker{*this, before};
  // The root gets no row; its children start at depth 1.
  for (const NodePtr& child : root.children) walker.Visit(*child, 1, 0);
  // Deleting from the end keeps the numbers of the rows still to be deleted unchanged.
  for (int r = before; r > walker.next; --r) rows.DeleteRow(r);
}

void CCloudResultTree::Rebuild(int order) {
  // Any order other than kByRule gives the tree by component. The leaves point into the lists of
  // results, so results must not change until ShowTree has written the rows.
  const NodePtr root = order == kByRule ? BuildTreeByRule() : BuildTreeByComponent();
  ShowTree(*root);
}

// ------------------------------------------------------------------- rows

int CCloudResultTree::GetSubtreeEnd(int row) const {
  const int count = depths.GetSize();
  if (row < 1 || row > count || row > RowCount()) return -1;
  // The subtree ends before the next row that is not deeper. With depths 1, 2, 3, 3, 2, row 2
  // gives 4, because row 5 is back at depth 2. depths counts from 0, so depths[end] is already the
  // row after end.
  const UINT depth = depths[row - 1];
  int end = row;
  while (end < count && depths[end] > depth) ++end;
  return end;
}

// Gives null for an unknown type, a type without a list or an index out of range. The pointer
// lasts only until the list grows or shrinks.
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

// Marks the rows and the findings behind them together, so both agree without a rebuild. The
// method texts and the rows above keep what ShowTree last wrote. Returns the last row of the
// subtree, or -1 for a row that does not exist.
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
  // Goes through results and not through the rows, so findings hidden by the filters are marked as
  // well.
  for (int i = 0; i < results.GetSize(); ++i)
    if (const CheckFindingListPtr& list = results.GetValueAt(i))
      for (ComIdErrorInfo& f : *list) f.enable = flag;
}

// First collects the indexes by check type, then removes them, because removing at once would
// shift the indexes the later rows hold. The rows themselves stay as they are.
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
    // A set, because one finding can have two rows in a subtree: one with a component type but no
    // component id stands under both. It must be taken only once.
    sets[it->second].second.insert(index);
  }
  for (auto& [type, indexes] : sets) {
    // Only types with a list got a set above, so the type is found and the list is not null.
    const CheckFindingListPtr list = results.GetValueAt(results.Find(type));
    CheckFindingList taken;
    std::vector<ComIdErrorInfo>& shown = list->vec();
    for (int i = static_cast<int>(shown.size()); i-- > 0;)
      if (indexes.count(i)) taken.Add(shown[static_cast<std::size_t>(i)]);
    std::size_t kept = 0;
    // Closes the gaps in order: with 1 and 3 taken out of five, 2 moves to place 1 and 4 to place
    // 2, and the list is cut to three.
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (!indexes.count(static_cast<int>(i))) {
        // The test avoids moving a finding onto itself, which could lose its contents.
        if (kept != i) shown[kept] = std::move(shown[i]);
        ++kept;
      }
    // The list is shared with the copies of the map: it is changed in place.
    shown.resize(kept);
    out.Merge(type, taken);
  }
  return end;
}

// Counts findings whatever their enable mark and the current filters. Rules missing from
// ruleLevels, or with a level other than 1 to 3, add to none of the totals.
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
