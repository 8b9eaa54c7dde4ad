// The formula-variable engine over rows made from the input: one row per
// line, "variable<TAB>formula". Every row is evaluated in dependency order,
// then the first row's formula is edited again and checked for a ring.
// Checks: no undefined behaviour and no non-finite quantity ("1.#INF").
#include <memory>

#include "otheritems/OperateVariable.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::string_view rest = qzfuzz::Bytes(data, size);
  NDataModelDataSet set;
  set.AddField(L"id", ftInteger);
  set.AddField(L"transformula", ftString);
  set.AddField(L"variable", ftString);
  set.AddField(L"quantity", ftString);
  set.AddField(L"calitemnamelistdata", ftString);
  for (int id = 1; !rest.empty() && id <= 64; ++id) {
    std::string_view line = qzfuzz::TakeUntil(rest, '\n');
    const std::wstring variable = qzplat::Utf8ToWide(qzfuzz::TakeUntil(line, '\t'));
    const std::wstring formula = qzplat::Utf8ToWide(line);
    const int row = set.InsertRow(0);
    set.SetAsInteger(L"id", row, id);
    set.SetAsString(L"variable", row, variable.c_str());
    set.SetAsString(L"transformula", row, formula.c_str());
  }
  COperateVariable::Release();
  COperateVariable* engine = COperateVariable::Instance();
  engine->CalcAllRows(&set);
  if (set.GetRowCount() > 0) {
    int row = 1;
    const CString formula = set.GetAsString(L"transformula", 1);
    const CString name = set.GetAsString(L"variable", 1);
    engine->CheckRing(&set, row, formula, name);
    engine->CheckFormulaSelfRef(&set, row, formula);
    engine->CalcRow(&set, row, formula);
  }
  for (int r = 1; r <= set.GetRowCount(); ++r) {
    const CString q = set.GetAsString(L"quantity", r);
    QZ_FUZZ_CHECK(q.Find(L'#') < 0 || set.GetAsString(L"transformula", r).Find(L'#') >= 0);
  }
  COperateVariable::Release();
  return 0;
}
