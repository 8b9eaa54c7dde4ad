// An editor model on a real project database in a temporary folder, with
// helpers to seed floors and rows and to read the table back.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "otheritems/OtherItemEditorModel.h"
#include "otheritems/OperateVariable.h"
#include "otheritems/SuiteLibraryLookup.h"
#include "otheritems/SuiteOtherItemProject.h"
#include "platform/text/encoding.h"
#include "suite/qzlibdata/special/CQzSpecialDataSet.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "tests/unit/support/test_project.h"

namespace editor_test {

using F = CProject_EditOtherItemTable::CFieldInfo;
using otheritems::OtherItemEditorModel;

using qztest::support::Wide;
inline std::string U8(const CString& s) { return s.ToUtf8(); }

// One floor record. id is what rows refer to by floorid; showId is a separate number that may
// differ from it, or be negative.
struct Floor {
  int id;
  int showId;
  const wchar_t* name;
};

// One stored row; `label` goes into dename so that rows can be told apart.
struct Seed {
  int floor;
  const wchar_t* label;
  // The defaults let a test give only a floor and a label; such a row has no formula, variable or
  // quantity.
  const wchar_t* item = L"1";
  const wchar_t* formula = L"";
  const wchar_t* variable = L"";
  const wchar_t* quantity = L"";
  CString detail = CString();  // sub-items as XML
};

// The XML of a sub-item set with these (formula, quantity) rows.
inline CString DetailXml(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> items) {
  // The unique_ptr owns the set and frees it on return, so only the XML text leaves this function.
  std::unique_ptr<NDataModelDataSet> set(CQzSpecialDataSet::GetEditOtherItemDetailDataSet());
  int id = 0;
  for (const auto& [formula, quantity] : items) {
    const int r = set->InsertRow(0);
    set->SetAsInteger(L"id", r, ++id);
    set->SetAsString(L"transformula", r, formula);
    set->SetAsString(L"quantity", r, quantity);
  }
  return set->SaveDataSetXMLBuf_NoDelete();
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Released before and after each test, so that variables held there cannot pass from one test
    // to the next.
    COperateVariable::Release();
    dir_ = qztest::support::TestFolder("editor_");
    ASSERT_TRUE(qztest::support::CreateAndOpenProject(dir_));
  }

  void TearDown() override {
    // The order matters: the model goes before the project it works on, and the project is closed
    // before its folder is deleted, since Windows does not delete files that are still open. The
    // error code keeps a failed removal from throwing.
    model.reset();
    qzsuite::CloseProject();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    COperateVariable::Release();
  }

  void AddFloors(std::initializer_list<Floor> floors) {
    CAccessProject_FloorTable access;
    auto set = access.GetEmptyDataSet();
    for (const Floor& f : floors) {
      const int r = set->InsertRow(0);
      set->SetAsInteger(CProject_FloorTable::CFieldInfo::id, r, f.id);
      set->SetAsInteger(CProject_FloorTable::CFieldInfo::showid, r, f.showId);
      set->SetAsString(CProject_FloorTable::CFieldInfo::lcmc, r, f.name);
    }
    // ASSERT leaves only this helper, not the calling test, and needs a void function.
    ASSERT_TRUE(access.SaveDataSet(*set)) << U8(access.GetLastError());
  }

  // Stores the rows with ids 1.. and indexs 1.. per floor.
  void SeedRows(std::initializer_list<Seed> seeds) {
    CAccessProject_EditOtherItemTable access;
    auto set = access.GetEmptyDataSet();
    int id = 0;
    // Pairs of floor and rows counted so far. Seeds on floors 1, 1, 2 get indexs 1, 2, 1 and ids
    // 1, 2, 3.
    std::vector<std::pair<int, int>> perFloor;
    for (const Seed& s : seeds) {
      int index = 1;
      for (auto& [floor, count] : perFloor)
        if (floor == s.floor) index = ++count;
      // A floor seen before gives at least 2, so 1 means that this is its first row.
      if (index == 1) perFloor.push_back({s.floor, 1});
      const int r = set->InsertRow(0);
      CString floor;
      floor.Format(L"%d", s.floor);
      set->SetAsInteger(F::id, r, ++id);
      set->SetAsString(F::floorid, r, floor);
      // Filled with the floor's id, not with its showId from AddFloors; a test that needs the two
      // to differ sets another showId.
      set->SetAsString(F::floorshowid, r, floor);
      set->SetAsInteger(F::indexs, r, index);
      set->SetAsString(F::calitemname, r, s.item);
      set->SetAsString(F::dename, r, s.label);
      set->SetAsString(F::transformula, r, s.formula);
      set->SetAsString(F::variable, r, s.variable);
      set->SetAsString(F::quantity, r, s.quantity);
      set->SetAsString(F::calitemnamelistdata, r, s.detail);
      // Mode 0 is a quota row.
      set->SetAsString(F::mainmode, r, L"0");
    }
    ASSERT_TRUE(access.SaveDataSet(*set)) << U8(access.GetLastError());
  }

  // Opens the editor with the drawing of currentFloor open.
  void Open(int currentFloor) {
    // The current floor is set before the model is created and loaded, as that is how the test
    // chooses the floor it opens on. Calling Open again replaces the model, and edits not saved
    // are lost.
    CSLComponentManager::Instance()->SetCurFloorID(currentFloor);
    model = std::make_unique<OtherItemEditorModel>(project, library);
    CString error;
    ASSERT_TRUE(model->Load(error)) << U8(error);
  }

  NDataModelDataSet& Set() { return *model->Rows().DataSet(); }
  // Rows count from 1 here, while the model's grid calls count from 0.
  std::string Cell(int row, const wchar_t* field) { return U8(Set().GetAsString(field, row)); }

  // The labels of the visible rows, in grid order.
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (int r = 1; r <= Set().GetRowCount(); ++r) labels.push_back(Cell(r, F::dename));
    return labels;
  }
  std::vector<int> Ints(const wchar_t* field) {
    std::vector<int> values;
    for (int r = 1; r <= Set().GetRowCount(); ++r) values.push_back(Set().GetAsInteger(field, r));
    return values;
  }

  // The table as stored, by id.
  std::unique_ptr<CSQLDataSet> Stored() { return CAccessProject_EditOtherItemTable().GetDataSet(); }
  // Takes the set as a parameter, so that the caller keeps it alive; the labels follow the set's
  // own row order.
  static std::vector<std::string> StoredLabels(const NDataModelDataSet& set, const wchar_t* floor) {
    std::vector<std::string> labels;
    for (int r = 1; r <= set.GetRowCount(); ++r)
      if (set.GetAsString(F::floorid, r) == floor) labels.push_back(U8(set.GetAsString(F::dename, r)));
    return labels;
  }

  // Puts the cursor on a grid row the way the grid's cell entry does.
  void Enter(int gridRow, const wchar_t* field = F::dename) {
    // The cell's present text is passed along, read from row gridRow + 1 of the set.
    model->EnterMainCell(gridRow, 0, field, Set().GetAsString(field, gridRow + 1));
  }

  // Declared before the model, which is built on both, so that they are destroyed after it.
  otheritems::SuiteOtherItemProject project;
  otheritems::SuiteLibraryLookup library;
  std::unique_ptr<OtherItemEditorModel> model;
  std::filesystem::path dir_;
};

// Ready answers for calls that ask for a confirmation, such as DeleteRows.
inline const auto kYes = [] { return true; };
inline const auto kNo = [] { return false; };

}  // namespace editor_test
