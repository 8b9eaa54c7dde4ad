// Recomputation after one change: a chain of N rows (row i uses row i-1) and
// a diamond lattice of depth D (each row uses both rows of the layer above).
// The evaluation counter shows the work is linear in the dependency edges.
#include <benchmark/benchmark.h>

#include <memory>

#include "otheritems/OperateVariable.h"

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

void BM_Chain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto set = EmptyRows();
  AddRow(*set, L"V1", L"1");
  for (int i = 2; i <= n; ++i) {
    CString name, formula;
    name.Format(L"V%d", i);
    formula.Format(L"V%d+1", i - 1);
    AddRow(*set, name, formula);
  }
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
BENCHMARK(BM_Chain)->Arg(100)->Arg(1000);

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
BENCHMARK(BM_Diamond)->Arg(10)->Arg(16)->Arg(20);

}  // namespace
