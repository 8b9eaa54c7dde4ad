// The model check's result tree without a window: the findings shown, the
// rule, floor and type tables they are grouped by, the four filters, the
// tree built by rule or by component, and its rows (one per node, with
// their depths) as the result views bind them to their grid. The row
// operations (ignore, restore, take out for a refresh, count) work on the
// rows and the findings they stand for.
//
// Inputs in, rows out: the result views (CDlgCloudResultBase) fill the
// tables from the project and the combos, then rebuild. Every build is
// one pass over each rule's findings into hashed groups and one stable
// sort per group, so a rebuild grows as n log n in the findings.
//
// A finding row points back to its finding: "catagory" is its check type
// and "id" its index in that type's list of results; inner rows have
// "catagory" 0, which names no list.
#pragma once
#include <algorithm>
#include <memory>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "modelcheck/engine/CheckResultMap.h"
#include "modelcheck/engine/CloudCheckModules.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"
#include "suite/qzshared/collections/CMapA2BArray.h"

class CCloudResultTree {
 public:
  enum NodeKind : int { kRoot = 0, kRule = 1, kCategory = 2, kSubType = 3, kFloor = 4, kFinding = 5 };
  // Which findings become leaves.
  enum DisplayFilter : int { kShowIgnored = 0, kShowActive = 1, kShowAll = 2 };
  enum Order : int { kByRule = 0, kByComponent = 1 };
  // Show-style bits of a rule: a level of component types, a level of floors.
  static constexpr int kStyleTypes = 1;
  static constexpr int kStyleFloors = 2;
  // The type code of the node of findings without a component.
  static constexpr int kNoComponentType = 0;

  struct Node;
  using NodePtr = std::shared_ptr<Node>;
  // A finding under its group's node, kept compact: it names its record
  // (valid while the tree is built), its row takes name and message from it.
  struct Leaf {
    const ComIdErrorInfo* finding = nullptr;
    int index = 0;      // in its rule's list
    int checkType = 0;
    int serial = 0;     // n of "错误" + n: its place among the group's findings
  };
  struct Node {
    int kind = kFinding;
    CString name;
    int id = 0;         // rule: check type; type node: code; floor: id; finding: index in its list
    CString info;       // finding: its message
    int catagory = 0;   // finding: its check type
    int level = 0;      // the level of the rule above (0 above any rule)
    int enable = 1;     // finding: its flag; other nodes: from their findings
    CArray<NodePtr> children;
    // The group's findings, after the children, in display order: the
    // findings of the built tree are leaves, not nodes of their own.
    std::vector<Leaf> leaves;
  };

  CCloudResultTree();

  // ----------------------------------------------------------------- tables
  // ruleNames, ruleLevels and showStyles from every row of the module table
  // ("id", "name", "level", "showstyle"); a null table empties them.
  void LoadRuleTables(const NDataModelDataSet* modules);
  CMapA2BArray<int, CString> ruleNames;
  CMapA2BArray<int, int> ruleLevels;  // 1 提醒, 2 疑似错误, 3 确定错误
  CMapA2BArray<int, int> showStyles;  // a rule without one is grouped by both
  CMapA2BArray<int, CString> floorNames;  // in the floor table's order
  CMapA2BArray<int, CString> typeNames;   // in the suite's order, families first
  // Component id -> show id, in the order added; the first pair of an id
  // counts. Looked up through a sorted copy made at the first look-up.
  void ClearShowIds();
  void AddShowId(int comId, int showId);
  int ShowIdOf(int comId) const;  // 0 when absent
  const std::vector<std::pair<int, int>>& ShowIdPairs() const { return showPairs_; }

  int displayFilter = kShowAll;
  int typeFilter = -1;   // a family code (multiple of 100), -1 all
  int floorFilter = -1;  // a floor id, -1 all
  int levelFilter = -1;  // 1, 2 or 3, -1 all

  // --------------------------------------------------------------- findings
  // A copy of the map, its lists shared with the source.
  void SetResults(const CCheckResultMap& map);
  // For each type of map in order: a null list is skipped; a new type gets a
  // new list of copies; a known type gets the copies appended, unless both
  // maps hold the very same list.
  void MergeResults(const CCheckResultMap& map);
  void ClearResults() { results.RemoveAll(); }
  CCheckResultMap results;

  // ------------------------------------------------------------------ build
  NodePtr BuildTreeByRule() const;
  NodePtr BuildTreeByComponent() const;
  // The tree of the order, pruned and aggregated, flattened into the rows.
  void Rebuild(int order);
  // Pre-order from the root's children at depth 1 into rows, depths and
  // kinds (the root has no row).
  void ShowTree(const Node& root);

  // A rule's findings sorted into the groups the tree asks for, in one pass.
  class RuleGroups;
  // Appends the findings of one group to parent's leaves: floorId kAnyFloor for
  // every floor, typeCode kAnyType for every type, kNoComponentType for the
  // findings without a component. Named by component, "错误" + n without
  // one (n counting the group's findings in list order), sorted by show id
  // with equal ids in list order.
  void AddFindingNodes(Node& parent, const RuleGroups& rule, int floorId, int typeCode) const;
  static constexpr int kAnyFloor = -2147483647 - 1;
  static constexpr int kAnyType = 99999;

  // Removes the inner nodes left without children, from the last child to
  // the first; true when node itself has none left.
  static bool PruneEmpty(Node& node);
  // 0 all ignored, 1 all active, 2 mixed, 3 empty; 0 and 1 set node.enable.
  static int AggregateEnable(Node& node);

  // ------------------------------------------------------------------- rows
  // One row per node, numbered from 1, with the module table's fields.
  CDataSet_CloudCheck rows;
  CUIntArray depths;       // depths[r - 1]: row r's depth, 1 at the top
  std::vector<int> kinds;  // kinds[r - 1]: row r's NodeKind
  int RowCount() const { return rows.GetRowCount(); }

  // The last row of row's subtree; -1 outside 1 .. RowCount().
  int GetSubtreeEnd(int row) const;
  // enable = (ignore ? 0 : 1) on every row of the subtree and on the
  // findings they stand for; the subtree's end, or -1 (nothing changed).
  int SetSubtreeEnable(int row, int ignore);
  // 1 after setting the flag of the finding; 0 for an unknown type or index.
  int SetFindingEnable(int checkType, int index, int flag);
  // The flag on every row and every finding.
  void SetAllEnable(int ignore);
  // Moves the findings of the subtree's finding rows out of results into
  // out (per type in first-met order, each type's in descending index
  // order); the subtree's end, or -1 (nothing moved).
  int TakeSubtreeFindings(int row, CCheckResultMap& out);
  // The findings of every list by the level of their rule, ignored ones
  // too; types without a level count nowhere.
  void CountByLevel(int& reminders, int& possible, int& certain) const;

  // The finding a row stands for; null for an inner row or a stale index.
  const ComIdErrorInfo* FindingOfRow(int row) const;
  int ShowStyleOf(int checkType) const;

 private:
  friend void RebuildCloudResultTreeLiteral(CCloudResultTree& tree, int order);
  // The type codes with their names as the type nodes walk them: typeNames
  // with "不区分构件" for code 0, those failing the type filter left out.
  using TypeList = std::vector<std::pair<int, CString>>;
  using Wanted = std::function<bool(int)>;
  TypeList MakeTypeList() const;
  NodePtr AddRuleNode(Node& parent, int checkType) const;
  std::vector<int> SortedFloors(const RuleGroups& rule) const;
  // The nodes are made only where wanted says a group holds findings: the
  // tree is the same once pruned, without the empty nodes made and freed.
  std::vector<NodePtr> AddFloorNodes(Node& parent, const std::vector<int>& floors,
                                     const Wanted& wanted = nullptr) const;
  NodePtr MakeTypeNode(Node& parent, int code, const CString& name, int kind) const;
  std::vector<NodePtr> AddTypeNodes(Node& parent, const TypeList& types, const Wanted& wanted = nullptr) const;
  std::vector<NodePtr> AddTypeNodes(Node& parent) const { return AddTypeNodes(parent, MakeTypeList()); }
  // The type list with, for each place, the place of the family heading it
  // goes under (-1 before any), and its places by code.
  struct TypeIndex {
    explicit TypeIndex(TypeList list);
    TypeList types;
    std::vector<int> family;
    std::vector<std::pair<int, int>> places;  // (code, place), sorted
  };
  // The nodes AddTypeNodes makes when only the codes present (sorted,
  // distinct) hold findings, made from those codes' places alone instead
  // of walking the whole list.
  std::vector<NodePtr> AddPresentTypeNodes(Node& parent, const TypeIndex& index, const std::vector<int>& present) const;
  ComIdErrorInfo* MutableFinding(int checkType, int index);

  std::vector<std::pair<int, int>> showPairs_;
  mutable std::vector<std::pair<int, int>> showSorted_;
  mutable bool showSortedValid_ = true;
  // The sorted pairs as a table indexed by comId - showDenseBase_, when
  // their ids are close enough together; empty otherwise.
  mutable std::vector<int> showDense_;
  mutable long long showDenseBase_ = 0;
  int fId_, fCatagory_, fName_, fErrorinfo_, fLevel_, fMethod_, fEnable_, fProgress_;
};

class CCloudResultTree::RuleGroups {
 public:
  // The findings of list that pass the display filter, grouped by
  // (floor, type): by their own floor when byFloor, else all under
  // kAnyFloor; each group under kAnyType, under its component type (not 0)
  // and, without a component, under kNoComponentType.
  RuleGroups(const CCloudResultTree& tree, int checkType, const CheckFindingList& list, bool byFloor);
  int CheckType() const { return checkType_; }
  const CheckFindingList& List() const { return list_; }
  // The distinct floors of all the list's findings, in the order first met.
  const std::vector<int>& Floors() const { return floors_; }
  // The indexes of a group, in list order.
  struct Range {
    const int* first = nullptr;
    const int* last = nullptr;
    bool empty() const { return first == last; }
    const int* begin() const { return first; }
    const int* end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
  };
  Range Group(int floorId, int typeCode) const;
  int ShowKey(int index) const { return showKeys_[static_cast<std::size_t>(index)]; }
  // A group of typeCode on some floor (any floor when not byFloor) holds a finding.
  bool HasType(int typeCode) const { return std::binary_search(types_.begin(), types_.end(), typeCode); }
  // The distinct type codes of the groups, sorted.
  const std::vector<int>& Types() const { return types_; }
  // The distinct type codes of the floor's groups, sorted.
  std::vector<int> TypesOn(int floorId) const;
  // The floors with a group of typeCode, sorted by id.
  std::vector<int> FloorsOf(int typeCode) const;

 private:
  static long long Key(int floorId, int typeCode);
  int checkType_;
  const CheckFindingList& list_;
  std::vector<int> floors_;
  std::vector<int> showKeys_;
  // (group key, index) sorted by key, then by index.
  std::vector<long long> keys_;
  std::vector<int> indexes_;
  std::vector<int> types_;  // the distinct type codes of the groups, sorted
  std::vector<std::pair<int, int>> typeFloors_;  // the groups as (type, floor), sorted
};

// The rows' "method" texts.
inline constexpr const wchar_t* kCloudMethodIgnore = L"忽略此项";
inline constexpr const wchar_t* kCloudMethodRestore = L"恢复此项";
inline constexpr const wchar_t* kCloudNoComponentName = L"不区分构件";
