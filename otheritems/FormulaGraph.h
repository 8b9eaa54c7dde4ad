// The variable table of an other-items set and which rows use which rows'
// variables: each visible row's name, stored formula and quantity, kept
// between edits and changed for what changed (a name, a formula, a row put in
// or taken out), so that a change is followed once per row in dependency
// order and rings of variables are found instead of followed.
//
// A row uses the row that bears a name standing whole in its formula; the
// first row bearing a name wins. While every name is plain (see
// VariableNames.h) a formula's uses are its tokens, each looked up once: an
// edit costs what it touches. A name of other characters can stand anywhere,
// so while one is present the uses are found again over all names when asked.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "otheritems/VariableNames.h"
#include "platform/text/cstring.h"

namespace otheritems {

class FormulaGraph {
 public:
  // Rows from 1, as in the set.
  void Clear();
  int RowCount() const { return static_cast<int>(rowNode_.size()); }
  // A row without name, formula or quantity, put before row (RowCount() + 1 appends).
  void InsertRow(int row);
  void DeleteRow(int row);
  void SetName(int row, const CString& name);
  // `marked` is kept with the formula (the engine marks formulas holding the sub-item sum).
  void SetFormula(int row, const CString& formula, bool marked = false);
  void SetQuantity(int row, const CString& quantity) { At(row).quantity = quantity; }
  const CString& Name(int row) const { return At(row).name; }
  const CString& Formula(int row) const { return At(row).formula; }
  const CString& Quantity(int row) const { return At(row).quantity; }
  bool Marked(int row) const { return At(row).marked; }
  // A number that stays with the row while rows are put in or taken out around it.
  int NodeAt(int row) const { return NodeOf(row); }
  // The node's row, 0 once the row is gone.
  int RowOfNode(int node) const {
    return node >= 0 && static_cast<std::size_t>(node) < nodes_.size() ? nodes_[static_cast<std::size_t>(node)].row : 0;
  }

  // The row that bears name, 0 when none does.
  int RowOfName(std::wstring_view name) const;
  // True when a row other than row bears name.
  bool OtherRowNamed(int row, const CString& name) const;
  // The rows whose formula was marked, ascending.
  std::vector<int> MarkedRows() const;

  // True when row lies on a ring (it depends on itself through other rows or directly).
  bool OnRing(int row) const;
  // OnRing as it would be with row's formula and name replaced (a trial edit).
  bool OnRingWith(int row, const CString& formula, const CString& name);

  // Rows reachable from the seeds through the rows that use them, in an order
  // where every row follows the rows it uses. Seeds are included when
  // includeSeeds. Rows of the reach that lie on or behind a ring go to
  // `blocked` (ascending) instead.
  void Order(const std::vector<int>& seeds, bool includeSeeds, std::vector<int>& order,
             std::vector<int>& blocked) const;

  // The text with every whole name replaced by value(row bearing it), in one pass.
  template <class F>
  CString Substitute(const CString& text, F&& value) const;
  // Substitute(Formula(row), value), from the tokens found when the formula was set.
  template <class F>
  CString SubstituteFormula(int row, F&& value) const;

 private:
  struct Token {
    std::uint32_t start, length;
    int id;  // texts_ number
  };
  struct Node {
    CString name, formula, quantity;
    std::vector<Token> occurrences;  // the formula's tokens, in order
    int nameId = -1;          // texts_ number of the name, -1 when it has none
    std::vector<int> tokens;  // texts_ numbers of the formula's distinct tokens
    int row = 0;              // 0 while the node is free
    bool marked = false;
  };
  // Scratch of Order and OnRing by node, valid while equal to the pass
  // number; apart from the nodes, so that a pass over many rows stays in the cache.
  struct Scratch {
    std::uint32_t reachPass = 0, expandPass = 0, donePass = 0;
    int pending = 0;
  };
  struct Text {
    std::vector<int> readers;  // nodes whose formula holds this token
    std::vector<int> bearers;  // nodes named so
    // The first of them by row, -1 for none. Rows put in or taken out never
    // change the order of the others, so it changes only with the bearers.
    int first = -1;
  };

  Node& At(int row) { return nodes_[static_cast<std::size_t>(rowNode_[static_cast<std::size_t>(row - 1)])]; }
  const Node& At(int row) const {
    return nodes_[static_cast<std::size_t>(rowNode_[static_cast<std::size_t>(row - 1)])];
  }
  int NodeOf(int row) const { return rowNode_[static_cast<std::size_t>(row - 1)]; }
  int Bearer(int textId) const { return textUse_[static_cast<std::size_t>(textId)].first; }  // node, -1 when none
  void FindFirstBearer(int textId);
  bool Plain() const { return otherNames_ == 0; }
  // The nodes that use node (calls f(user)).
  template <class F>
  void ForEachUser(int node, F&& f) const;
  void Renumber(std::size_t from);
  void EnsureEdges() const;

  std::vector<Node> nodes_;
  std::vector<int> free_;
  std::vector<int> rowNode_;  // node of each row
  TextTable texts_;
  std::vector<Text> textUse_;  // by texts_ number
  std::vector<int> marked_;    // nodes whose formula is marked
  int otherNames_ = 0;         // rows whose name is not plain
  mutable std::uint32_t pass_ = 0;
  mutable std::vector<Scratch> scratch_;  // by node
  // Uses found over all names, while a name is not plain.
  mutable bool edgesStale_ = true;
  mutable std::vector<std::vector<int>> users_;
  mutable NameIndex allNames_;  // slot = node
};

template <class F>
void FormulaGraph::ForEachUser(int node, F&& f) const {
  if (!Plain()) {
    EnsureEdges();
    for (int u : users_[static_cast<std::size_t>(node)]) f(u);
    return;
  }
  const Node& n = nodes_[static_cast<std::size_t>(node)];
  if (n.nameId < 0 || Bearer(n.nameId) != node) return;
  for (int u : textUse_[static_cast<std::size_t>(n.nameId)].readers) f(u);
}

template <class F>
CString FormulaGraph::SubstituteFormula(int row, F&& value) const {
  const Node& n = At(row);
  if (!Plain()) return Substitute(n.formula, value);
  const std::wstring& t = n.formula.str();
  std::wstring out;
  out.reserve(t.size() + 16);
  std::size_t copied = 0;
  for (const Token& k : n.occurrences) {
    const int b = Bearer(k.id);
    if (b < 0) continue;
    out.append(t, copied, k.start - copied);
    out += value(nodes_[static_cast<std::size_t>(b)].row).str();
    copied = k.start + k.length;
  }
  out.append(t, copied, std::wstring::npos);
  return CString(std::move(out));
}

template <class F>
CString FormulaGraph::Substitute(const CString& text, F&& value) const {
  if (!Plain()) {
    EnsureEdges();
    return allNames_.Substitute(text, [&](int node) { return value(nodes_[static_cast<std::size_t>(node)].row); });
  }
  const std::wstring& t = text.str();
  std::wstring out;
  out.reserve(t.size() + 16);
  std::size_t copied = 0;
  ForEachToken(t, [&](std::size_t start, std::size_t len) {
    const int id = texts_.Find(std::wstring_view(t).substr(start, len));
    if (id < 0) return;
    const int b = Bearer(id);
    if (b < 0) return;
    out.append(t, copied, start - copied);
    out += value(nodes_[static_cast<std::size_t>(b)].row).str();
    copied = start + len;
  });
  out.append(t, copied, std::wstring::npos);
  return CString(std::move(out));
}

}  // namespace otheritems
