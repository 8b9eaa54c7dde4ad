// The editor's row table at size: a floor switch (sub-items saved, filter,
// sort and renumbering) over N rows spread across 50 floors, and a copy of
// 100 selected rows, on an in-memory project.
#include <benchmark/benchmark.h>

#include <memory>

#include "otheritems/OtherItemEditorModel.h"
#include "otheritems/SuiteLibraryLookup.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;
// Floor ids run from 1 to this number. The row generator, SortedFloors and the floor switch loop
// all use it, so each floor that is selected is one that rows were generated for.
constexpr int kFloors = 50;

// Rows generated once and handed out as copies; saves are accepted and dropped.
class MemoryProject : public otheritems::OtherItemProject {
 public:
  explicit MemoryProject(int rows) : rows_(std::make_unique<NDataModelDataSet>()) {
    rows_->AddField(F::id, ftInteger, true);
    rows_->AddField(F::indexs, ftInteger);
    for (const wchar_t* f : {F::floorid, F::floorshowid, F::calitemname, F::calitemnamelistdata, F::transformula,
                             F::variable, F::quantity, F::unit, F::mainmode, F::dename})
      rows_->AddField(f, ftString);
    rows_->AddField(F::itemcharacter, ftBlob);
    for (int i = 1; i <= rows; ++i) {
      const int r = rows_->InsertRow(0);
      CString floor, formula;
      // Row 1 lands on floor 2, row 49 on floor 50 and row 50 on floor 1, so 1,000 rows give 20
      // per floor and 10,000 give 200.
      floor.Format(L"%d", i % kFloors + 1);
      formula.Format(L"%d*2", i);
      rows_->SetAsInteger(F::id, r, i);
      rows_->SetAsInteger(F::indexs, r, rows - i);  // reversed, so the first sort has work
      rows_->SetAsString(F::floorid, r, floor);
      rows_->SetAsString(F::calitemname, r, L"1");
      rows_->SetAsString(F::transformula, r, formula);
    }
  }
  void RemoveDirtyData() override {}
  std::unique_ptr<NDataModelDataSet> LoadRows(CString&) override {
    // The caller owns the copy, so whatever the model does to it leaves rows_ as generated for the
    // next load.
    auto copy = rows_->CloneStructure(true);
    return copy;
  }
  // Reporting success without storing keeps storage cost out of the timings and the source rows
  // the same in each iteration.
  bool SaveRows(NDataModelDataSet&, CString&) override { return true; }
  std::unique_ptr<NDataModelDataSet> EmptyRowSet() override { return rows_->CloneStructure(false); }
  int BillMode() override { return 0; }
  int FloorShowId(int floorId) override { return floorId; }
  std::vector<otheritems::FloorEntry> SortedFloors() override {
    std::vector<otheritems::FloorEntry> floors;
    for (int f = 1; f <= kFloors; ++f) floors.push_back({f, CString(L"F")});
    return floors;
  }
  int CurrentFloorId() override { return 1; }

 private:
  std::unique_ptr<NDataModelDataSet> rows_;
};

void BM_FloorSwitch(benchmark::State& state) {
  MemoryProject project(static_cast<int>(state.range(0)));
  otheritems::SuiteLibraryLookup library;
  otheritems::OtherItemEditorModel model(project, library);
  CString error;
  model.Load(error);
  model.EnterMainCell(0, 0, F::dename, L"");
  int floor = 1;
  for (auto _ : state) {
    // Steps 1 to 2 and so on, and 50 back to 1, so no iteration selects the floor that is already
    // selected.
    floor = floor % kFloors + 1;
    model.SelectFloor(floor);
  }
}
BENCHMARK(BM_FloorSwitch)->Arg(1000)->Arg(10000);

void BM_CopySelectedRows(benchmark::State& state) {
  MemoryProject project(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Building the model, loading it and selecting rows are set-up for one copy, so the clock
    // stands still until ResumeTiming.
    state.PauseTiming();
    otheritems::SuiteLibraryLookup library;
  otheritems::OtherItemEditorModel model(project, library);
    CString error;
    model.Load(error);
    // The second bound ends the loop early if the model shows fewer than 100 rows.
    for (int r = 0; r < 100 && r < model.Rows().RowCount(); ++r) model.Selection().ToggleSelection(r);
    state.ResumeTiming();
    model.CopyRows();
  }
}
BENCHMARK(BM_CopySelectedRows)->Arg(10000);

}  // namespace
