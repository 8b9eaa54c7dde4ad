// The project fixture of the model-check tests with what the rules need
// beside it: a run context over the project's components, section graphs
// in the system data folder and a rule's findings as rows.
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "../modelcheck_engine/modelcheck_fixture.h"
#include "modelcheck/engine/CheckAttr.h"
#include "modelcheck/engine/CheckContext.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"

namespace mctest {

// (component, floor, message) of a finding.
using Found = std::tuple<int, int, std::string>;

inline std::vector<Found> Rows(const CheckFindingList& list) {
  std::vector<Found> rows;
  for (const ComIdErrorInfo& f : list) rows.emplace_back(f.comId, f.floorId, f.message.ToUtf8());
  return rows;
}
inline std::vector<std::string> Messages(const CheckFindingList& list) {
  std::vector<std::string> m;
  for (const ComIdErrorInfo& f : list) m.push_back(f.message.ToUtf8());
  return m;
}

class RuleFixture : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    AddFloor(1, -1, L"-1");
    AddFloor(2, 1, L"1");
    AddFloor(3, 2, L"2");
  }
  // A component found in a drawing copy.
  void Com(int id, int floorId, int type, const CString& name) {
    AddComponent(id, floorId, type, name);
    drawn_.append(id);
  }
  // A parameter row that is shown (Hide "0"), as the suite writes them.
  void Parm(int comId, const CString& name, const CString& value, const CString& display = L"", int parmType = 1) {
    Insert(qzsuite::projdb::ComParmsTableDef(), {{{L"id", N(++parmId_)},
                                                   {L"comid", N(comId)},
                                                   {L"parmname", name},
                                                   {L"parmvalue", value},
                                                   {L"parmdisplayname", display},
                                                   {L"parmtype", N(parmType)},
                                                   {L"Hide", L"0"},
                                                   {L"SortID", N(parmId_)}}});
  }
  void OwnVectorParm(int comId, int vectorId, const CString& name, const CString& value) {
    Insert(qzsuite::projdb::VectorParmsTableDef(), {{{L"id", N(++vectorId_)},
                                                     {L"comid", N(comId)},
                                                     {L"vectorid", N(vectorId)},
                                                     {L"parmname", name},
                                                     {L"parmmode", L"TextParm"},
                                                     {L"parmvalue", value},
                                                     {L"SortID", N(vectorId_)}}});
  }
  // A section graph file of an edition ("SL" or "GJ").
  void WriteGraph(int vectorId, const std::string& text, const char* edition = "SL") {
    const fs::path dir = root_ / "sysdata" / "sysdata" / "VectorGraph" / edition;
    fs::create_directories(dir);
    std::ofstream(dir / (std::to_string(vectorId) + ".vg"), std::ios::binary) << text;
  }
  // The run context of a normal run over every floor and every type the
  // components have, the drawn components found in the copies.
  void PrepareContext(CheckEntAttr::CCheckAttr& rule) {
    AcArray<int> types;
    auto set = CAccessProject_ComponentsTable().GetDataSet();
    context_.comTypes.RemoveAll();
    context_.comFloors.RemoveAll();
    for (int r = 1; set && r <= set->GetRowCount(); ++r) {
      const int id = set->GetAsInteger(L"id", r), type = set->GetAsInteger(L"comtype", r);
      context_.comTypes.Add(id, type);
      context_.comFloors.Add(id, set->GetAsInteger(L"floorid", r));
      types.append(type);
    }
    context_.SetSelection({1}, {1, 2, 3}, types);
    context_.recheck = 0;
    context_.previous.RemoveAll();
    context_.drawingComponents = drawn_;
    context_.InvalidateIndexes();
    rule.context = &context_;
  }
  CheckFindingList RunProject(CheckEntAttr::CCheckAttr& rule) {
    PrepareContext(rule);
    CheckFindingList out;
    rule.CheckProject(out);
    return out;
  }
  std::wstring Console() const { return qzplat::HostConsole::Instance().Transcript(); }

  CCheckContext context_;
  AcArray<int> drawn_;
};

}  // namespace mctest
