#include "otheritems/FormulaGraph.h"

#include <algorithm>

namespace otheritems {

namespace {

void Drop(std::vector<int>& list, int value) {
  const auto it = std::find(list.begin(), list.end(), value);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

}  // namespace

void FormulaGraph::Clear() {
  nodes_.clear();
  scratch_.clear();
  free_.clear();
  rowNode_.clear();
  texts_.Clear();
  textUse_.clear();
  marked_.clear();
  otherNames_ = 0;
  edgesStale_ = true;
  users_.clear();
  allNames_.Clear();
}

void FormulaGraph::Renumber(std::size_t from) {
  for (std::size_t i = from; i < rowNode_.size(); ++i) nodes_[static_cast<std::size_t>(rowNode_[i])].row = static_cast<int>(i) + 1;
}

void FormulaGraph::InsertRow(int row) {
  if (row < 1 || row > RowCount() + 1) return;
  int node;
  if (!free_.empty()) {
    node = free_.back();
    free_.pop_back();
  } else {
    node = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    scratch_.emplace_back();
  }
  rowNode_.insert(rowNode_.begin() + (row - 1), node);
  Renumber(static_cast<std::size_t>(row - 1));
  edgesStale_ = true;
}

void FormulaGraph::DeleteRow(int row) {
  if (row < 1 || row > RowCount()) return;
  const int node = NodeOf(row);
  SetName(row, CString());
  SetFormula(row, CString());
  rowNode_.erase(rowNode_.begin() + (row - 1));
  Renumber(static_cast<std::size_t>(row - 1));
  Node& n = nodes_[static_cast<std::size_t>(node)];
  n = Node();
  free_.push_back(node);
  edgesStale_ = true;
}

void FormulaGraph::SetName(int row, const CString& name) {
  if (row < 1 || row > RowCount()) return;
  const int node = NodeOf(row);
  Node& n = nodes_[static_cast<std::size_t>(node)];
  if (n.name == name && (n.nameId >= 0) == !name.IsEmpty()) return;
  if (n.nameId >= 0) {
    Drop(textUse_[static_cast<std::size_t>(n.nameId)].bearers, node);
    FindFirstBearer(n.nameId);
    if (!IsPlainName(n.name.str())) --otherNames_;
  }
  n.name = name;
  n.nameId = -1;
  if (!name.IsEmpty()) {
    n.nameId = texts_.Intern(name.str());
    if (textUse_.size() < static_cast<std::size_t>(texts_.Size())) textUse_.resize(static_cast<std::size_t>(texts_.Size()));
    textUse_[static_cast<std::size_t>(n.nameId)].bearers.push_back(node);
    FindFirstBearer(n.nameId);
    if (!IsPlainName(name.str())) ++otherNames_;
  }
  edgesStale_ = true;
}

void FormulaGraph::SetFormula(int row, const CString& formula, bool marked) {
  if (row < 1 || row > RowCount()) return;
  const int node = NodeOf(row);
  Node& n = nodes_[static_cast<std::size_t>(node)];
  if (n.marked != marked) {
    if (marked) marked_.push_back(node);
    else Drop(marked_, node);
    n.marked = marked;
  }
  if (n.formula == formula) return;
  for (int id : n.tokens) Drop(textUse_[static_cast<std::size_t>(id)].readers, node);
  n.tokens.clear();
  n.occurrences.clear();
  n.formula = formula;
  const std::wstring& t = formula.str();
  ForEachToken(t, [&](std::size_t start, std::size_t len) {
    const int id = texts_.Intern(std::wstring_view(t).substr(start, len));
    n.occurrences.push_back(Token{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(len), id});
    n.tokens.push_back(id);
  });
  std::sort(n.tokens.begin(), n.tokens.end());
  n.tokens.erase(std::unique(n.tokens.begin(), n.tokens.end()), n.tokens.end());
  if (textUse_.size() < static_cast<std::size_t>(texts_.Size())) textUse_.resize(static_cast<std::size_t>(texts_.Size()));
  for (int id : n.tokens) textUse_[static_cast<std::size_t>(id)].readers.push_back(node);
  edgesStale_ = true;
}

void FormulaGraph::FindFirstBearer(int textId) {
  Text& t = textUse_[static_cast<std::size_t>(textId)];
  t.first = -1;
  for (int b : t.bearers)
    if (t.first < 0 || nodes_[static_cast<std::size_t>(b)].row < nodes_[static_cast<std::size_t>(t.first)].row) t.first = b;
}

int FormulaGraph::RowOfName(std::wstring_view name) const {
  if (name.empty()) return 0;
  const int id = texts_.Find(name);
  if (id < 0) return 0;
  const int b = Bearer(id);
  return b < 0 ? 0 : nodes_[static_cast<std::size_t>(b)].row;
}

bool FormulaGraph::OtherRowNamed(int row, const CString& name) const {
  if (name.IsEmpty()) return false;
  const int id = texts_.Find(name.str());
  if (id < 0) return false;
  for (int b : textUse_[static_cast<std::size_t>(id)].bearers)
    if (nodes_[static_cast<std::size_t>(b)].row != row) return true;
  return false;
}

std::vector<int> FormulaGraph::MarkedRows() const {
  std::vector<int> rows;
  rows.reserve(marked_.size());
  for (int node : marked_) rows.push_back(nodes_[static_cast<std::size_t>(node)].row);
  std::sort(rows.begin(), rows.end());
  return rows;
}

void FormulaGraph::EnsureEdges() const {
  if (!edgesStale_) return;
  edgesStale_ = false;
  allNames_.Clear();
  for (int r = 1; r <= RowCount(); ++r) allNames_.Add(At(r).name, NodeOf(r));  // the first row bearing a name wins
  users_.assign(nodes_.size(), {});
  std::vector<int> used;
  for (int r = 1; r <= RowCount(); ++r) {
    const CString& f = At(r).formula;
    if (f.IsEmpty()) continue;
    used.clear();
    allNames_.ForEachOccurrence(f, [&](int node) { used.push_back(node); });
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (int j : used) users_[static_cast<std::size_t>(j)].push_back(NodeOf(r));
  }
}

bool FormulaGraph::OnRing(int row) const {
  if (row < 1 || row > RowCount()) return false;
  const int start = NodeOf(row);
  const std::uint32_t pass = ++pass_;
  std::vector<int> stack;
  ForEachUser(start, [&](int u) { stack.push_back(u); });
  while (!stack.empty()) {
    const int r = stack.back();
    stack.pop_back();
    if (r == start) return true;
    Scratch& n = scratch_[static_cast<std::size_t>(r)];
    if (n.expandPass == pass) continue;
    n.expandPass = pass;
    ForEachUser(r, [&](int u) { stack.push_back(u); });
  }
  return false;
}

bool FormulaGraph::OnRingWith(int row, const CString& formula, const CString& name) {
  if (row < 1 || row > RowCount()) return false;
  const CString oldName = At(row).name;
  const CString oldFormula = At(row).formula;
  const bool marked = At(row).marked;
  SetName(row, name);
  SetFormula(row, formula, marked);
  const bool ring = OnRing(row);
  SetName(row, oldName);
  SetFormula(row, oldFormula, marked);
  return ring;
}

void FormulaGraph::Order(const std::vector<int>& seeds, bool includeSeeds, std::vector<int>& order,
                         std::vector<int>& blocked) const {
  order.clear();
  blocked.clear();
  const std::uint32_t pass = ++pass_;
  auto node = [this](int id) -> Scratch& { return scratch_[static_cast<std::size_t>(id)]; };
  auto rowOf = [this](int id) { return nodes_[static_cast<std::size_t>(id)].row; };
  // The reach: rows to evaluate.
  std::vector<int> reach;
  std::vector<int> stack;
  auto enter = [&](int id) {
    Scratch& n = node(id);
    if (n.reachPass == pass) return;
    n.reachPass = pass;
    n.pending = 0;
    reach.push_back(id);
  };
  for (int s : seeds) {
    if (s < 1 || s > RowCount()) continue;
    if (includeSeeds) enter(NodeOf(s));
    stack.push_back(NodeOf(s));
  }
  while (!stack.empty()) {
    const int r = stack.back();
    stack.pop_back();
    Scratch& n = node(r);
    if (n.expandPass == pass) continue;
    n.expandPass = pass;
    ForEachUser(r, [&](int d) {
      enter(d);
      stack.push_back(d);
    });
  }
  auto byRow = [&](int a, int b) { return rowOf(a) < rowOf(b); };
  // Kahn's order over the reach; edges from outside the reach are already final.
  for (int r : reach)
    ForEachUser(r, [&](int d) {
      if (node(d).reachPass == pass) ++node(d).pending;
    });
  // The queue: the rows ready at first in row order, then each as it gets ready.
  std::vector<int>& queue = stack;
  queue.clear();
  for (int r : reach)
    if (node(r).pending == 0) queue.push_back(r);
  std::sort(queue.begin(), queue.end(), byRow);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int r = queue[head];
    node(r).donePass = pass;
    order.push_back(rowOf(r));
    ForEachUser(r, [&](int d) {
      if (node(d).reachPass == pass && --node(d).pending == 0) queue.push_back(d);
    });
  }
  if (order.size() == reach.size()) return;
  for (int r : reach)
    if (node(r).donePass != pass) blocked.push_back(rowOf(r));
  std::sort(blocked.begin(), blocked.end());
}

}  // namespace otheritems
