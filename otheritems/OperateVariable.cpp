#include "otheritems/OperateVariable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

#include "common/QuantityText.h"
#include "otheritems/FormulaGraph.h"
#include "otheritems/VariableNames.h"
#include "platform/text/crt.h"
#include "suite/qzlibdata/special/CQzSpecialDataSet.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"
#include "suite/qzshared/calc/qzcommon_calc.h"
#include "suite/qzuikit/regex/Globel_Function_Regex.h"

namespace {

using Fields = CProject_EditOtherItemTable::CFieldInfo;

COperateVariable*& Engine() {
  static COperateVariable* engine = nullptr;
  return engine;
}

bool InRange(const NDataModelDataSet* set, int row) { return set && row >= 1 && row <= set->GetRowCount(); }

bool UsesName(const CString& formula, const CString& name) {
  if (formula.IsEmpty() || name.IsEmpty()) return false;
  otheritems::NameIndex index;
  index.Add(name, 0);
  bool found = false;
  index.ForEachOccurrence(formula, [&](int) { found = true; });
  return found;
}

}  // namespace

const wchar_t* const COperateVariable::kSumToken = L"子项工程量";

const std::vector<CString>& COperateVariable::LabelWords() {
  static const std::vector<CString> words = {
      L"总挖土方", L"基础构件总体积", L"地下室埋设体积", L"房间总面积", L"房心回填土厚",
      L"总基础回填土(扣垫层)", L"总基础回填土(不扣垫层)", L"总房心回填土"};
  return words;
}

COperateVariable* COperateVariable::Instance() {
  if (!Engine()) Engine() = new COperateVariable;
  return Engine();
}

void COperateVariable::Release() {
  delete Engine();
  Engine() = nullptr;
}

double StoredDetailSum(const CString& detailXml) {
  if (detailXml.IsEmpty()) return 0.0;
  std::unique_ptr<NDataModelDataSet> detail(CQzSpecialDataSet::GetEditOtherItemDetailDataSet());
  detail->Reset();
  if (!detail->LoadDataSetXMLBuf(detailXml, 0)) return 0.0;
  double sum = 0.0;
  for (int r = 1; r <= detail->GetRowCount(); ++r) sum += _wtof(detail->GetAsString(Fields::quantity, r));
  return sum;
}

void COperateVariable::ClearVariables() {
  index_.Clear();
  names_.RemoveAll();
  formulas_.RemoveAll();
  quantities_.RemoveAll();
}

int COperateVariable::CollectVariables(NDataModelDataSet* set) {
  ClearVariables();
  if (!set) return 1;
  int complete = 1;
  const int n = set->GetRowCount();
  for (int r = 1; r <= n; ++r) {
    const CString name = set->GetAsString(Fields::variable, r);
    if (name.IsEmpty()) continue;
    const CString formula = set->GetAsString(Fields::transformula, r);
    if (UsesName(formula, name)) complete = 0;
    index_.Add(name, names_.Add(name));
    formulas_.Add(formula);
    quantities_.Add(set->GetAsString(Fields::quantity, r));
  }
  return complete;
}

int COperateVariable::ReplaceVariables(CString& formula) {
  if (index_.Empty()) return 1;
  formula = index_.Substitute(formula, [&](int k) {
    // A variable without a value leaves its name, so the text cannot be read
    // and no value is made up for it.
    if (quantities_[k].IsEmpty()) {
      if (missingName_.IsEmpty()) missingName_ = names_[k];
      return names_[k];
    }
    return quantities_[k];
  });
  return 1;
}

namespace {

bool BlankChar(wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000; }

// True when a label word stands right before a "(" (blanks between allowed).
bool HasLabelBeforeParenthesis(const std::wstring& t) {
  for (std::size_t open = t.find(L'('); open != std::wstring::npos; open = t.find(L'(', open + 1)) {
    std::size_t end = open;
    while (end > 0 && BlankChar(t[end - 1])) --end;
    for (const CString& word : COperateVariable::LabelWords()) {
      const std::size_t len = static_cast<std::size_t>(word.GetLength());
      if (end >= len && t.compare(end - len, len, word.str()) == 0) return true;
    }
  }
  return false;
}

}  // namespace

void COperateVariable::RemoveLabelWords(CString& formula) {
  // Only a label that stands before its parenthesised number is a label;
  // blanks may stand between them and go with the label. Nothing goes until
  // one label does, so a formula without one is left as it is at once.
  if (!HasLabelBeforeParenthesis(formula.str())) return;
  for (const CString& word : LabelWords()) {
    // Word by word in the table's order: taking one out can bring the word
    // before it to the parenthesis.
    for (int at = formula.Find(word); at >= 0; at = formula.Find(word, at)) {
      int next = at + word.GetLength();
      while (next < formula.GetLength() && BlankChar(formula.GetAt(next))) ++next;
      if (next < formula.GetLength() && formula.GetAt(next) == L'(') {
        formula.Delete(at, next - at);
      } else {
        at += word.GetLength();
      }
    }
  }
}

CString COperateVariable::FormatQuantity(CString text) {
  if (!Globel_Function::CheckRegex_RegName(text, L"($shishu$)")) return text;
  return QuantityText(_wtof(text), 5);
}

namespace {

// "%.Nf" of a finite number as CString::Format writes it (the number taken to
// 17 significant digits, then rounded half up in decimal), into out; returns
// the length. out holds at least 400 characters.
int FixedText(double value, int precision, char* out) {
  char sci[40];
  const auto end = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, 16).ptr;
  char digits[400];
  int count = 0;
  const char* p = sci;
  for (; p < end && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits[count++] = *p;
  int exponent = 0;
  const bool negativeExponent = p + 1 < end && p[1] == '-';
  for (const char* e = p + 2; e < end; ++e) exponent = exponent * 10 + (*e - '0');
  int point = (negativeExponent ? -exponent : exponent) + 1;
  if (point <= 0) {
    const int pad = 1 - point;
    std::memmove(digits + pad, digits, static_cast<std::size_t>(count));
    std::memset(digits, '0', static_cast<std::size_t>(pad));
    count += pad;
    point = 1;
  }
  int keep = point + precision;
  if (keep >= count) {
    std::memset(digits + count, '0', static_cast<std::size_t>(keep - count));
  } else if (digits[keep] >= '5') {
    int i = keep - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      std::memmove(digits + 1, digits, static_cast<std::size_t>(keep));
      digits[0] = '1';
      ++point;
      ++keep;
    }
  }
  int n = 0;
  if (std::signbit(value)) out[n++] = '-';
  int lead = 0;
  while (lead < point - 1 && digits[lead] == '0') ++lead;
  for (int i = lead; i < point; ++i) out[n++] = digits[i];
  if (precision > 0) out[n++] = '.';
  for (int i = point; i < keep; ++i) out[n++] = digits[i];
  return n;
}

// The quantity text of an evaluated number, as FormatQuantity makes it from
// the number's "%f" text, without the text in between.
CString QuantityText(double value) {
  if (!std::isfinite(value)) {
    CString fixed;
    fixed.Format(L"%f", value);
    return COperateVariable::Instance()->FormatQuantity(fixed);
  }
  char buf[400];
  int n = FixedText(value, 6, buf);
  double rounded = 0.0;
  std::from_chars(buf, buf + n, rounded);
  n = FixedText(rounded + 1e-10, 5, buf);
  // Trailing zeros and a bare point are cut.
  const char* point = std::find(buf, buf + n, '.');
  if (point != buf + n) {
    while (buf + n > point + 1 && buf[n - 1] == '0') --n;
    if (buf + n == point + 1) --n;
  }
  return CString(std::wstring(buf, buf + n));
}

bool HasSumToken(const CString& formula) { return formula.Find(COperateVariable::kSumToken) >= 0; }

}  // namespace

CString COperateVariable::Evaluate(const CString& text) {
  ++evaluations_;
  double value = 0.0;
  CString why;
  CString missing;
  std::swap(missing, missingName_);
  if (!missing.IsEmpty()) {
    lastError_.Format(L"变量 %s 没有数值", missing);
    return CString();
  }
  if (!qzcommon::TryCalc(text, value, &why)) {
    lastError_ = why;
    return CString();
  }
  lastError_.Empty();
  return QuantityText(value);
}

// --- the kept tables ----------------------------------------------------------

COperateVariable::Table& COperateVariable::Sync(NDataModelDataSet& set) {
  auto it = std::find_if(tables_.begin(), tables_.end(), [&](const auto& t) { return t->identity == set.Identity(); });
  if (it == tables_.end()) {
    if (tables_.size() >= kKeptTables) tables_.pop_back();
    tables_.insert(tables_.begin(), std::make_unique<Table>());
    Rebuild(*tables_.front(), set);
    return *tables_.front();
  }
  std::rotate(tables_.begin(), it, it + 1);
  Table& t = *tables_.front();
  // Rows move under the changes, so the cells written are read once they are
  // all replayed, at the rows they then have.
  std::vector<std::pair<int, int>> written;  // node, field
  otheritems::FormulaGraph& g = t.graph;
  const bool told = set.ForEachChangeSince(t.mark, [&](const NDataModelDataSet::Change& c) {
    switch (c.kind) {
      case NDataModelDataSet::Change::Write:
        if (c.row >= 1 && c.row <= g.RowCount()) written.emplace_back(g.NodeAt(c.row), c.field);
        break;
      case NDataModelDataSet::Change::Insert: g.InsertRow(c.row); break;
      case NDataModelDataSet::Change::Delete: g.DeleteRow(c.row); break;
    }
  });
  if (!told || g.RowCount() != set.GetRowCount()) {
    Rebuild(t, set);
    return t;
  }
  for (const auto& [node, field] : written)
    if (const int row = g.RowOfNode(node); row > 0) ReadCell(t, set, row, field);
  t.mark = set.ChangeMark();
  return t;
}

void COperateVariable::Rebuild(Table& t, NDataModelDataSet& set) {
  t.identity = set.Identity();
  t.variable = set.FindField(Fields::variable);
  t.formula = set.FindField(Fields::transformula);
  t.quantity = set.FindField(Fields::quantity);
  t.detail = set.FindField(Fields::calitemnamelistdata);
  t.quantityIsText = t.quantity < 0 || set.GetField(t.quantity)->GetFieldType() == ftString;
  for (int f : {t.variable, t.formula, t.quantity}) set.WatchField(f);
  otheritems::FormulaGraph& g = t.graph;
  g.Clear();
  const int n = set.GetRowCount();
  for (int r = 1; r <= n; ++r) {
    g.InsertRow(r);
    for (int f : {t.variable, t.formula, t.quantity})
      if (f >= 0) ReadCell(t, set, r, f);
  }
  t.mark = set.ChangeMark();
}

void COperateVariable::ReadCell(Table& t, NDataModelDataSet& set, int row, int field) {
  if (field < 0) return;
  if (field == t.variable) t.graph.SetName(row, set.GetAsString(field, row));
  if (field == t.formula) {
    const CString formula = set.GetAsString(field, row);
    t.graph.SetFormula(row, formula, HasSumToken(formula));
  }
  if (field == t.quantity) t.graph.SetQuantity(row, set.GetAsString(field, row));
}

void COperateVariable::Store(Table& t, NDataModelDataSet& set, int row, const CString& quantity) {
  set.SetAsString(t.quantity, row, quantity);
  // A number field may read back otherwise than it was written.
  t.graph.SetQuantity(row, t.quantityIsText ? quantity : set.GetAsString(t.quantity, row));
}

const CString& COperateVariable::ValueOf(const Table& t, int row) {
  // A variable without a value leaves its name, so the text cannot be read
  // and no value is made up for it.
  const CString& q = t.graph.Quantity(row);
  if (!q.IsEmpty()) return q;
  if (missingName_.IsEmpty()) missingName_ = t.graph.Name(row);
  return t.graph.Name(row);
}

CString COperateVariable::Substitute(const Table& t, const CString& text) {
  return t.graph.Substitute(text, [&](int r) -> const CString& { return ValueOf(t, r); });
}

CString COperateVariable::SubstituteFormula(const Table& t, int row) {
  return t.graph.SubstituteFormula(row, [&](int r) -> const CString& { return ValueOf(t, r); });
}

CString COperateVariable::EvaluateStoredRow(Table& t, NDataModelDataSet& set, int row) {
  const CString& stored = t.graph.Formula(row);
  if (stored.IsEmpty()) return FormatQuantity(stored);
  missingName_.Empty();
  // Without a sum or a "(" (before which a label word could stand) the text is the stored formula.
  if (!t.graph.Marked(row) && stored.Find(L'(') < 0) return Evaluate(SubstituteFormula(t, row));
  CString text = stored;
  if (t.graph.Marked(row)) {
    CString sum;
    sum.Format(L"%f", StoredDetailSum(t.detail >= 0 ? set.GetAsString(t.detail, row) : CString()));
    text.Replace(kSumToken, sum);
  }
  RemoveLabelWords(text);
  missingName_.Empty();
  text = Substitute(t, text);
  return Evaluate(text);
}

void COperateVariable::Recompute(Table& t, NDataModelDataSet& set, const std::vector<int>& seeds, bool includeSeeds) {
  std::vector<int> order;
  std::vector<int> blocked;
  t.graph.Order(seeds, includeSeeds, order, blocked);
  for (int r : blocked) Store(t, set, r, CString());
  for (int r : order) Store(t, set, r, EvaluateStoredRow(t, set, r));
  if (!blocked.empty()) lastError_ = L"变量循环引用";
}

void COperateVariable::RecalcDependentsOf(Table& t, NDataModelDataSet& set, int row) {
  if (t.graph.Name(row).IsEmpty()) return;
  Recompute(t, set, {row}, false);
}

// --- the engine's calls -----------------------------------------------------

void COperateVariable::CalcRow(NDataModelDataSet* set, int& row, CString formula) {
  if (!InRange(set, row)) return;
  Table& t = Sync(*set);
  CString quantity;
  if (formula.IsEmpty()) {
    quantity = FormatQuantity(formula);
    lastError_.Empty();
  } else {
    CString text = formula;
    RemoveLabelWords(text);
    missingName_.Empty();
    text = Substitute(t, text);
    quantity = Evaluate(text);
  }
  const CString error = lastError_;
  Store(t, *set, row, quantity);
  RecalcDependentsOf(t, *set, row);
  if (!error.IsEmpty()) lastError_ = error;
  Done(t, *set);
}

void COperateVariable::RecalcDependents(NDataModelDataSet* set, int& row) {
  if (!InRange(set, row)) return;
  Table& t = Sync(*set);
  RecalcDependentsOf(t, *set, row);
  Done(t, *set);
}

void COperateVariable::RecalcStoredRows(NDataModelDataSet& set, const std::vector<int>& rows) {
  Table& t = Sync(set);
  Recompute(t, set, rows, true);
  Done(t, set);
}

int COperateVariable::CalcAllRows(NDataModelDataSet* set) {
  if (!set) return 1;
  Table& t = Sync(*set);
  std::vector<int> seeds;
  for (int r = 1; r <= t.graph.RowCount(); ++r)
    if (!t.graph.Formula(r).IsEmpty()) seeds.push_back(r);
  Recompute(t, *set, seeds, true);
  Done(t, *set);
  return 1;
}

int COperateVariable::CalcDetailSumRows(NDataModelDataSet* set) {
  if (!set) return 1;
  Table& t = Sync(*set);
  const std::vector<int> seeds = t.graph.MarkedRows();
  if (!seeds.empty()) Recompute(t, *set, seeds, true);
  Done(t, *set);
  return 1;
}

int COperateVariable::CheckFormulaSelfRef(NDataModelDataSet* set, int& row, CString formula) {
  if (!InRange(set, row)) return 0;
  if (formula.IsEmpty()) return 1;
  const Table& t = Sync(*set);
  const CString& name = t.graph.Name(row);
  if (name.IsEmpty()) return 1;
  return UsesName(formula, name) ? 0 : 1;
}

int COperateVariable::CheckVariableName(NDataModelDataSet* set, int& row, CString name) {
  if (!InRange(set, row)) return 0;
  if (name.IsEmpty()) return 1;
  const Table& t = Sync(*set);
  if (UsesName(t.graph.Formula(row), name)) return 0;
  return t.graph.OtherRowNamed(row, name) ? 0 : 1;
}

int COperateVariable::CheckRing(NDataModelDataSet* set, int& row, CString formula, CString name) {
  if (!InRange(set, row)) return 0;
  Table& t = Sync(*set);
  return t.graph.OnRingWith(row, formula, name) ? 0 : 1;
}
