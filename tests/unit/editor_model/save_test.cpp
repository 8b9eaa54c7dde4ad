/*
 * Checks when the editor writes its rows to the project and what the stored table then holds. Each
 * test starts on floor 1 with A and B shown while X and Y of floor 2 are hidden by the filter, and
 * reads the result back through Stored(). Save, Print and an accepted SaveOnExit must keep the
 * hidden floor's rows. SaveOnExit asks only if something changed, and it releases the data set
 * unless the save fails.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace editor_test {
namespace {

using Strings = std::vector<std::string>;

class SaveTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    AddFloors({{1, 1, L"首层"}, {2, 2, L"二层"}});
    SeedRows({{1, L"A"}, {2, L"X"}, {2, L"Y"}, {1, L"B"}});
    Open(1);
  }
};

TEST_F(SaveTest, ASaveUnderTheFloorFilterKeepsTheOtherFloorsRows) {
  model->AddRow();
  Set().SetAsString(F::dename, 3, L"C");
  // The delete acts on the current row, and AddRow has left the cursor on the new one, so it is
  // moved to A first.
  model->EnterMainCell(0, 0, F::dename, L"A");
  model->DeleteRows(kYes);
  CString error;
  ASSERT_TRUE(model->Save(error)) << U8(error);
  EXPECT_FALSE(model->IsModified());
  EXPECT_EQ(Labels(), (Strings{"B", "C"}));  // the filter stays

  auto stored = Stored();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(StoredLabels(*stored, L"1"), (Strings{"B", "C"}));
  EXPECT_EQ(StoredLabels(*stored, L"2"), (Strings{"X", "Y"}));
}

TEST_F(SaveTest, AFailedSaveKeepsTheFlagAndSaysWhy) {
  model->AddRow();
  // Without an open project there is nothing to write to, which makes the save fail.
  qzsuite::CloseProject();
  CString error;
  EXPECT_FALSE(model->Save(error));
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_TRUE(model->IsModified());

  // Leaving after a failed save keeps the rows: nothing is lost.
  int asked = 0;
  CString exitError;
  EXPECT_EQ(model->SaveOnExit([&] { ++asked; return true; }, exitError),
            OtherItemEditorModel::ExitOutcome::SaveFailed);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(exitError.IsEmpty());
  ASSERT_NE(model->Rows().DataSet(), nullptr);
  EXPECT_EQ(Set().GetRowCount(), 3);

  CString reopenError;
  ASSERT_TRUE(qzsuite::OpenProject({Wide(dir_ / "project"), Wide(dir_ / "sysdata"), Wide(dir_ / "app")}, reopenError));
  EXPECT_EQ(model->SaveOnExit(kYes, exitError), OtherItemEditorModel::ExitOutcome::Closed);
  EXPECT_EQ(model->Rows().DataSet(), nullptr);
  // The empty label is the added row, which has outlived two failed saves.
  EXPECT_EQ(StoredLabels(*Stored(), L"1"), (Strings{"A", "B", ""}));
}

TEST_F(SaveTest, ExitAsksOnlyAfterChangesAndNoSavesNothing) {
  int asked = 0;
  CString error;
  auto ask = [&] { ++asked; return false; };
  // No cell has been entered yet, so there is no row to cut and nothing to ask about on exit.
  model->CutRow();
  EXPECT_EQ(model->SaveOnExit(ask, error), OtherItemEditorModel::ExitOutcome::Closed);
  EXPECT_EQ(asked, 0);

  Open(1);
  model->EnterMainCell(0, 0, F::dename, L"A");
  model->CutRow();
  model->MoveDown();
  EXPECT_TRUE(model->IsModified());
  EXPECT_EQ(model->SaveOnExit(ask, error), OtherItemEditorModel::ExitOutcome::Closed);
  EXPECT_EQ(asked, 1);
  // Closing also drops the cut row.
  EXPECT_FALSE(model->Clipboard().HasCut());
  // The answer no discards the move, so the stored order is still A, B.
  EXPECT_EQ(StoredLabels(*Stored(), L"1"), (Strings{"A", "B"}));
}

TEST_F(SaveTest, PrintSavesAndLeavesTheFilter) {
  model->AddRow();
  CString error;
  ASSERT_TRUE(model->Print(error)) << U8(error);
  EXPECT_EQ(Labels(), (Strings{"A", "B", ""}));
  EXPECT_EQ(StoredLabels(*Stored(), L"1").size(), 3u);
  EXPECT_EQ(StoredLabels(*Stored(), L"2"), (Strings{"X", "Y"}));
}

}  // namespace
}  // namespace editor_test
