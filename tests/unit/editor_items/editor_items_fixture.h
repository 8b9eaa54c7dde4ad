// The other-items editor on the sample bill project, with the sample
// system data's quota and bill libraries, and the stored fields of its rows.
#pragma once
#include "../editor_dialog/editor_dialog_fixture.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"
#include "suite/qzuikit/ui/CDialog_QDDE_XMTZ.h"

namespace editor_items_test {

using editor_dialog_test::Strings;
using editor_dialog_test::U8;
using F = CProject_EditOtherItemTable::CFieldInfo;

class EditorItemsTest : public editor_dialog_test::EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    OpenSample();
    Open();
  }

  NDataModelDataSet& Rows() { return *Editor().Model().Rows().DataSet(); }
  // A field of grid row gridRow (from 1, as the action lines count) as the row holds it.
  std::string Field(int gridRow, const wchar_t* field) { return U8(Rows().GetAsString(field, gridRow)); }

  // The row's characteristics as (name, value) pairs; false when the row
  // holds no storage buffer.
  bool Characteristics(int gridRow, std::vector<std::pair<std::string, std::string>>& out) {
    out.clear();
    NBlob buffer;
    CQZ_StorageDataSet set;
    if (!Rows().GetBlob(F::itemcharacter, gridRow, buffer) || !set.Buffer2DataSet(buffer)) return false;
    for (int r = 1; r <= set.GetRowCount(); ++r)
      out.emplace_back(U8(set.GetAsString(L"m_parmname", r)), U8(set.GetAsString(L"m_parmvalue", r)));
    return true;
  }
  std::string Transcript() { return U8(qzplat::HostConsole::Instance().Transcript()); }
};

}  // namespace editor_items_test
