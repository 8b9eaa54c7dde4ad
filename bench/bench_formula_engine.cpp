// Recomputation after one change: a chain of N rows (row i uses row i-1) and
// a diamond lattice of depth D (each row uses both rows of the layer above).
// The evaluation counter shows the work is linear in the dependency edges.
// Beside them: an edit of the chain's last row, which no row reads, made as
// the editor makes it (checks, stored formula, evaluation), and the floor of
// any text-substituting engine: the chain's texts substituted with the used
// row known beforehand, parsed by the same evaluator and formatted once.
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "otheritems/OperateVariable.h"
#include "suite/qzshared/calc/qzcommon_calc.h"

namespace {

std::unique_ptr<NDataModelDataSet> EmptyRows() {
  auto set = std::make_unique<NDataModelDataSet>();
  for (const wchar_t* f : {L"transformula", L"variable", L"quantity", L"calitemnamelistdata"}) set->AddField(f, ftString);
  return set;
}

void AddRow(NDataModelDataSet& set, const CString& name, const CString& formula) {
  const int r = set.InsertRow(0);
  set.SetAsString(L"variable", r, name);
  set.SetAsString(L"transformula", r, formula);
}

std::unique_ptr<NDataModelDataSet> ChainRows(int n) {
  auto set = EmptyRows();
  AddRow(*set, L"V1", L"1");
  for (int i = 2; i <= n; ++i) {
    CString name, formula;
    name.Format(L"V%d", i);
    formula.Format(L"V%d+1", i - 1);
    AddRow(*set, name, formula);
  }
  return set;
}

void BM_Chain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto set = ChainRows(n);
  COperateVariable* engine = COperateVariable::Instance();
  engine->CalcAllRows(set.get());
  const auto before = engine->EvaluationCount();
  int row = 1;
  for (auto _ : state) engine->CalcRow(set.get(), row, L"2");
  state.counters["evaluations"] =
      static_cast<double>(engine->EvaluationCount() - before) / static_cast<double>(state.iterations());
  state.counters["edges"] = n - 1;
  COperateVariable::Release();
}
BENCHMARK(BM_Chain)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LeafEdit(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto set = ChainRows(n);
  COperateVariable* engine = COperateVariable::Instance();
  engine->CalcAllRows(set.get());
  const auto before = engine->EvaluationCount();
  int row = n;
  CString formulas[2];
  formulas[0].Format(L"V%d+2", n - 1);
  formulas[1].Format(L"V%d+3", n - 1);
  int k = 0;
  for (auto _ : state) {
    const CString& formula = formulas[k ^= 1];
    benchmark::DoNotOptimize(engine->CheckFormulaSelfRef(set.get(), row, formula));
    benchmark::DoNotOptimize(engine->CheckRing(set.get(), row, formula, set->GetAsString(L"variable", row)));
    set->SetAsString(L"transformula", row, formula);
    engine->CalcRow(set.get(), row, formula);
  }
  state.counters["evaluations"] =
      static_cast<double>(engine->EvaluationCount() - before) / static_cast<double>(state.iterations());
  COperateVariable::Release();
}
BENCHMARK(BM_LeafEdit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor: each row's text is its used row's quantity and "+1", put
// together without any search, parsed by the engine's evaluator and
// formatted once (shortest form).
void BM_TextSubstitutionFloor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<std::wstring> quantities(static_cast<std::size_t>(n));
  for (auto _ : state) {
    quantities[0] = L"2";
    for (std::size_t i = 1; i < quantities.size(); ++i) {
      const CString text(quantities[i - 1] + L"+1");
      double value = 0.0;
      qzcommon::TryCalc(text, value);
      char buf[64];
      const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 5).ptr;
      quantities[i].assign(buf, end);
    }
    benchmark::DoNotOptimize(quantities.back().data());
  }
}
BENCHMARK(BM_TextSubstitutionFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Diamond(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  auto set = EmptyRows();
  AddRow(*set, L"T", L"1");
  AddRow(*set, L"L1", L"T+1");
  AddRow(*set, L"R1", L"T*2");
  for (int d = 2; d <= depth; ++d) {
    CString l, r, fl, fr;
    l.Format(L"L%d", d);
    r.Format(L"R%d", d);
    fl.Format(L"L%d+R%d", d - 1, d - 1);
    fr.Format(L"L%d-R%d", d - 1, d - 1);
    AddRow(*set, l, fl);
    AddRow(*set, r, fr);
  }
  COperateVariable* engine = COperateVariable::Instance();
  engine->CalcAllRows(set.get());
  const auto before = engine->EvaluationCount();
  int row = 1;
  for (auto _ : state) engine->CalcRow(set.get(), row, L"3");
  state.counters["evaluations"] =
      static_cast<double>(engine->EvaluationCount() - before) / static_cast<double>(state.iterations());
  state.counters["edges"] = 2 + 4 * (depth - 1);
  COperateVariable::Release();
}
BENCHMARK(BM_Diamond)->Arg(10)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
