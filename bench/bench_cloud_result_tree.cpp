// The model check's result tree (the result window's rebuild after every
// filter change, ignore and restore) on generated findings.
//
// BM_RebuildTree/N/order: CCloudResultTree::Rebuild (hashed groups, one
// pass per rule, stable sorts) on N findings of 40 rules over 30 floors and
// 50,000 components of the quantity edition's types; order 0 by rule, 1 by
// component. BM_RebuildTreeLiteral/N/order: the same tree built step by step
// as first written (every group walks its rule's list, bubble sorts, keyed
// tables searched from the front), the reference. Both end in the same
// rows, written into the row set.
#include <benchmark/benchmark.h>

#include <random>

#include "modelcheck/ui/CloudResultTree.h"
#include "modelcheck/ui/CloudResultTreeLiteral.h"
#include "platform/text/crt.h"
#include "suite/qzcomps/CGJType_ListArray.h"

namespace {

constexpr int kRules = 40;
constexpr int kFloors = 30;
constexpr int kComponents = 50000;

// Every input of the tree for n findings; the same for a given n.
void Fill(CCloudResultTree& tree, int n) {
  std::mt19937 random(20240601u + static_cast<unsigned>(n));
  CStringArray codes;
  CGJType_ListArray::Instance()->GetAllComTypeArray(codes);
  std::vector<int> subTypes;
  for (int i = 0; i < codes.GetSize(); ++i) {
    const int code = _wtoi(codes[i]);
    tree.typeNames.Add(code, CGJType_ListArray::GetComTypeName(code));
    if (code % 100 != 0) subTypes.push_back(code);
  }
  for (int f = 0; f < kFloors; ++f) {
    CString name;
    name.Format(L"%d", f + 1);
    tree.floorNames.Add(100 + f, name);
  }
  for (int r = 0; r < kRules; ++r) {
    const int type = 100 + r;
    tree.ruleNames.Add(type, L"规则");
    tree.ruleLevels.Add(type, 1 + r % 3);
    // Most rules by floor and type, some by one of them or neither.
    tree.showStyles.Add(type, r % 10 == 0 ? 2 : r % 10 == 1 ? 1 : r % 10 == 2 ? 0 : 3);
  }
  std::vector<int> comType(kComponents + 1), comFloor(kComponents + 1);
  for (int c = 1; c <= kComponents; ++c) {
    comType[static_cast<std::size_t>(c)] = subTypes[random() % subTypes.size()];
    comFloor[static_cast<std::size_t>(c)] = 100 + static_cast<int>(random() % kFloors);
    tree.AddShowId(c, static_cast<int>(random() % kComponents));
  }
  CCheckResultMap results;
  std::vector<CheckFindingList> lists(kRules);
  for (int i = 0; i < n; ++i) {
    ComIdErrorInfo f;
    const int rule = static_cast<int>(random() % kRules);
    f.checkType = 100 + rule;
    if (random() % 20 == 0) {
      f.comId = 0;  // a finding of a floor, no component
      f.floorId = 100 + static_cast<int>(random() % kFloors);
    } else {
      f.comId = 1 + static_cast<int>(random() % kComponents);
      f.comType = comType[static_cast<std::size_t>(f.comId)];
      f.floorId = comFloor[static_cast<std::size_t>(f.comId)];
      f.comName.Format(L"GJ%d", f.comId);
    }
    f.message = L"构件有误";
    lists[static_cast<std::size_t>(rule)].Add(f);
  }
  for (int r = 0; r < kRules; ++r) results.Merge(100 + r, lists[static_cast<std::size_t>(r)]);
  tree.SetResults(results);
}

void BM_RebuildTree(benchmark::State& state) {
  CCloudResultTree tree;
  Fill(tree, static_cast<int>(state.range(0)));
  const int order = static_cast<int>(state.range(1));
  for (auto _ : state) {
    tree.Rebuild(order);
    benchmark::DoNotOptimize(tree.RowCount());
  }
  state.counters["rows"] = tree.RowCount();
  state.SetComplexityN(state.range(0));
}

void BM_RebuildTreeLiteral(benchmark::State& state) {
  CCloudResultTree tree;
  Fill(tree, static_cast<int>(state.range(0)));
  const int order = static_cast<int>(state.range(1));
  for (auto _ : state) {
    RebuildCloudResultTreeLiteral(tree, order);
    benchmark::DoNotOptimize(tree.RowCount());
  }
  state.counters["rows"] = tree.RowCount();
}

BENCHMARK(BM_RebuildTree)
    ->ArgsProduct({{5000, 20000, 50000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildTreeLiteral)
    ->ArgsProduct({{5000, 20000, 50000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
