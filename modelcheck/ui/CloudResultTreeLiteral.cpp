/*
 * Builds a tree with one node per finding and turns it into grid rows. By rule or by component
 * type, it gets the rule, floor and type nodes from the tree's own helpers, then hangs the
 * matching findings beneath them. The three passes that follow depend on their order: pruning
 * drops the empty groups, aggregation sets the enable flags from what is left, and the row writer
 * copies those flags out. Filters, tables and findings are read from the tree; its rows, depths
 * and kinds are replaced.
 */
#include "modelcheck/ui/CloudResultTreeLiteral.h"

#include <utility>
#include <vector>

#include "common/RemoveDuplicates.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace {

using Tree = CCloudResultTree;
using Node = CCloudResultTree::Node;
using NodePtr = CCloudResultTree::NodePtr;

// Stable, and both callers rely on it: floors with equal keys stay in first-met order, findings
// with equal show ids in list order. The bounds add 1 to the left side because size() - 1 would
// wrap around for an empty vector.
template <class T, class Less>
void BubbleSort(std::vector<T>& items, Less less) {
  // Swaps a neighbouring pair only when the later one is strictly smaller.
  for (std::size_t pass = 0; pass + 1 < items.size(); ++pass)
    for (std::size_t i = 0; i + 1 < items.size() - pass; ++i)
      if (less(items[i + 1], items[i])) std::swap(items[i], items[i + 1]);
}

struct Literal {
  const Tree& tree;
  CMapA2BArray<int, int> showIds;  // searched from the front

  // Takes the floors of ignored findings too, whatever the display filter says. A floor whose
  // findings are all filtered out later gets a node that stays empty and is pruned.
  std::vector<int> CollectFloors(const CheckFindingList& list) const {
    std::vector<std::pair<int, int>> keyed;  // (key, floor)
    for (const ComIdErrorInfo& f : list) {
      bool known = false;
      for (const auto& k : keyed) known = known || k.second == f.floorId;
      if (known) continue;
      const int key = tree.floorNames.Find(f.floorId);
      keyed.emplace_back(key, f.floorId);
    }
    BubbleSort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> floors;
    for (const auto& k : keyed) floors.push_back(k.second);
    return floors;
  }

  // With anyFloor set, floorId is not looked at; otherwise 0 is compared like any other floor id.
  void AddFindingNodes(Node& parent, bool anyFloor, int floorId, int typeCode, int checkType) const {
    const CheckFindingList* list = tree.results.Get(checkType);
    if (!list) return;
    std::vector<std::pair<int, NodePtr>> made;
    int n = 0;
    for (int index = 0; index < list->GetSize(); ++index) {
      const ComIdErrorInfo& f = (*list)[index];
      if (tree.displayFilter == Tree::kShowActive && f.enable == 0) continue;
      if (tree.displayFilter == Tree::kShowIgnored && f.enable == 1) continue;
      const bool floorMatches = anyFloor || f.floorId == floorId;
      // A finding with comId 0 and comType 200 matches both code 0 and code 200, so it can appear
      // under two type nodes. One with comId 5 and comType 0 matches kAnyType alone.
      const bool typeMatches = typeCode == Tree::kAnyType || (typeCode != 0 && typeCode == f.comType) ||
                               (typeCode == 0 && f.comId == 0);
      if (!floorMatches || !typeMatches) continue;
      // Counts every finding kept for the group, also those named by their component: a component
      // finding followed by one without gives the second the name "错误2".
      ++n;
      auto node = std::make_shared<Node>();
      node->kind = Tree::kFinding;
      node->name = f.comId != 0 ? f.comName : L"错误" + qzcommon::CStr(n);
      node->info = f.message;
      node->catagory = checkType;
      node->id = index;
      node->enable = f.enable;
      node->level = parent.level;
      // Stays 0 for a component without a show id, which sorts it ahead of positive ids.
      int key = 0;
      showIds.Lookup(f.comId, key);
      made.emplace_back(key, std::move(node));
    }
    BubbleSort(made, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& m : made) parent.children.Add(std::move(m.second));
  }
};

// Enable aggregation with the duplicates removed from the values' list.
int AggregateLiteral(Node& node) {
  // Nested groups add their own result, so flags settle from the bottom up. Values 0 and 1
  // together give 2, while 3 yields to a single other value: 3 and 0 give 0.
  AcArray<int> values;
  for (int i = node.children.GetSize(); i-- > 0;) {
    Node& child = *node.children[i];
    values.append(child.kind == Tree::kFinding ? child.enable : AggregateLiteral(child));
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
  // Results 2 and 3 leave node.enable as it was when the node was made.
  if (result == 0) node.enable = 0;
  if (result == 1) node.enable = 1;
  return result;
}

// Children are pruned before their parent is judged, so a chain of empty groups goes in one call.
// Going backwards keeps the indexes still to visit valid after RemoveAt. Findings have no children
// and would be removed as empty if they were not skipped.
bool PruneLiteral(Node& node) {
  for (int i = node.children.GetSize(); i-- > 0;) {
    Node& child = *node.children[i];
    if (child.kind == Tree::kFinding) continue;
    if (PruneLiteral(child)) node.children.RemoveAt(i);
  }
  return node.children.IsEmpty();
}

// Every row deleted from the last, then one new row per node, each field
// written by its name.
void ShowLiteral(Tree& tree, const Node& root) {
  for (int r = tree.rows.GetRowCount(); r >= 1; --r) tree.rows.DeleteRow(r);
  tree.depths.RemoveAll();
  tree.kinds.clear();
  struct Walker {
    Tree& t;
    void Visit(const Node& node, int depth, int carried) {
      int level = carried;
      // A rule without an entry keeps the carried level, and nodes above any rule are written with
      // 0, as the type nodes are in component order.
      if (node.kind == Tree::kRule) t.ruleLevels.Lookup(node.id, level);
      // The new row must come last, because depths and kinds are appended in step and entry r - 1
      // has to describe row r.
      const int r = t.rows.InsertRow(0);
      t.rows.SetAsInteger(L"id", r, node.id);
      t.rows.SetAsInteger(L"catagory", r, node.catagory);
      t.rows.SetAsString(L"name", r, node.name);
      if (node.kind == Tree::kFinding) t.rows.SetAsString(L"errorinfo", r, node.info);
      t.rows.SetAsInteger(L"level", r, level);
      t.rows.SetAsString(L"method", r, node.enable == 1 ? kCloudMethodIgnore : kCloudMethodRestore);
      t.rows.SetAsInteger(L"enable", r, node.enable);
      t.rows.SetAsInteger(L"progress", r, depth);
      t.depths.Add(static_cast<UINT>(depth));
      t.kinds.push_back(node.kind);
      for (int i = 0; i < node.children.GetSize(); ++i) Visit(*node.children[i], depth + 1, level);
    }
  } walker{tree};
  for (int i = 0; i < root.children.GetSize(); ++i) walker.Visit(*root.children[i], 1, 0);
}

}  // namespace

void RebuildCloudResultTreeLiteral(CCloudResultTree& tree, int order) {
  Literal lit{tree, {}};
  for (const auto& [comId, showId] : tree.ShowIdPairs()) lit.showIds.Add(comId, showId);
  auto root = std::make_shared<Node>();
  root->kind = Tree::kRoot;
  const CCheckResultMap& results = tree.results;
  // Replaces a null list, so the rule simply has no floors; static because references to it are
  // taken inside the loops.
  static const CheckFindingList kEmpty;
  if (order == Tree::kByRule) {
    for (int i = 0; i < results.GetSize(); ++i) {
      const int type = results.GetKeyAt(i);
      NodePtr rule = tree.AddRuleNode(*root, type);
      if (!rule) continue;
      const int style = tree.ShowStyleOf(type);
      const CheckFindingList& list = results.GetValueAt(i) ? *results.GetValueAt(i) : kEmpty;
      if (style & Tree::kStyleFloors) {
        for (const NodePtr& floor : tree.AddFloorNodes(*rule, lit.CollectFloors(list))) {
          if (style & Tree::kStyleTypes) {
            // Category nodes are headings and take no findings themselves.
            for (const NodePtr& t : tree.AddTypeNodes(*floor))
              if (t->kind != Tree::kCategory) lit.AddFindingNodes(*t, false, floor->id, t->id, type);
          } else {
            // Code 0 and not kAnyType: a rule grouped by floors alone lists just its findings with
            // comId 0.
            lit.AddFindingNodes(*floor, false, floor->id, 0, type);
          }
        }
      } else if (style & Tree::kStyleTypes) {
        for (const NodePtr& t : tree.AddTypeNodes(*rule))
          if (t->kind != Tree::kCategory) lit.AddFindingNodes(*t, true, 0, t->id, type);
      } else {
        lit.AddFindingNodes(*rule, true, 0, Tree::kAnyType, type);
      }
    }
  } else {
    // Types are the outer level here, so the kStyleTypes bit is not consulted; kStyleFloors still
    // decides whether floors go under each rule.
    for (const NodePtr& t : tree.AddTypeNodes(*root)) {
      if (t->kind == Tree::kCategory) continue;
      for (int i = 0; i < results.GetSize(); ++i) {
        const int type = results.GetKeyAt(i);
        NodePtr rule = tree.AddRuleNode(*t, type);
        if (!rule) continue;
        const int style = tree.ShowStyleOf(type);
        const CheckFindingList& list = results.GetValueAt(i) ? *results.GetValueAt(i) : kEmpty;
        if (style & Tree::kStyleFloors) {
          for (const NodePtr& floor : tree.AddFloorNodes(*rule, lit.CollectFloors(list)))
            lit.AddFindingNodes(*floor, false, floor->id, t->id, type);
        } else {
          lit.AddFindingNodes(*rule, true, 0, t->id, type);
        }
      }
    }
  }
  PruneLiteral(*root);
  AggregateLiteral(*root);
  ShowLiteral(tree, *root);
}
