// A worker thread reads the project while the user-interface thread saves.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "project_fixture.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"

namespace qzprojdb_test {
namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;
using ConcurrencyTest = ProjectTest;

// Each save gives both rows the same quantity, so two different quantities, or a row count other
// than 2, mean that the reader met an unfinished save.
TEST_F(ConcurrencyTest, AReaderNeverSeesHalfASave) {
  CAccessProject_EditOtherItemTable access;
  auto set = access.GetEmptyDataSet();
  for (int id : {1, 2}) {
    const int r = set->InsertRow(0);
    set->SetAsInteger(F::id, r, id);
    set->SetAsString(F::quantity, r, L"0");
  }
  // Saved before the reader starts, as an empty table would count as torn.
  ASSERT_TRUE(access.SaveDataSet(*set));

  std::atomic<bool> done{false};
  std::atomic<int> torn{0}, reads{0};
  std::thread reader([&] {
    while (!done.load()) {
      // The worker makes its own accessor; access and set stay with the main thread.
      auto seen = CAccessProject_EditOtherItemTable().GetDataSet();
      if (!seen || seen->GetRowCount() != 2) {
        ++torn;
        continue;
      }
      if (seen->GetAsString(F::quantity, 1) != seen->GetAsString(F::quantity, 2)) ++torn;
      ++reads;
    }
  });
  for (int i = 1; i <= 300; ++i) {
    CString q;
    q.Format(L"%d", i);
    set->SetAsString(F::quantity, 1, q);
    set->SetAsString(F::quantity, 2, q);
    ASSERT_TRUE(access.SaveDataSet(*set)) << access.GetLastError().ToUtf8();
  }
  // Let the reader see at least one finished state before stopping.
  while (reads.load() == 0) std::this_thread::yield();
  // The reader loops until this is set, so it must come before join.
  done = true;
  reader.join();
  EXPECT_EQ(torn.load(), 0);
}

}  // namespace
}  // namespace qzprojdb_test
