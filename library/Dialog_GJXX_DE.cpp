/*
 * Shows quota chapters and, for the one clicked, its rations. Each ration's id is stored as item
 * data in the second tree, so a double click needs no further look-up before it is sent to the
 * owner window. The base page is given the chapter code and name fields and the tree to use.
 */
#include "library/Dialog_GJXX_DE.h"

#include "library/PickerLookup.h"
#include "library/PickerMessages.h"
#include "resources/resource.h"
#include "suite/qzlibdata/fields/CDEChapterTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_ChapterTable.h"

using C = CDEChapterTable::CFieldInfo;

BEGIN_MESSAGE_MAP(CDialog_GJXX_DE, CPickerPage)
  ON_NOTIFY(NM_CLICK, IDC_GJXX_DE_CHAPTERTREE, &CDialog_GJXX_DE::OnClickChapterTree)
  ON_NOTIFY(NM_DBLCLK, IDC_GJXX_RATIONTREE, &CDialog_GJXX_DE::OnDblClkRationTree)
END_MESSAGE_MAP()

CDialog_GJXX_DE::CDialog_GJXX_DE(CWnd* parent)
    : CPickerPage(IDD_GJXX_DE, IDC_GJXX_DE_CHAPTERTREE, C::chapter, C::chaptername, parent) {}

std::unique_ptr<NDataModelDataSet> CDialog_GJXX_DE::LoadChapters() { return CAccessDEData_ChapterTable().GetDataSet(); }

void CDialog_GJXX_DE::OnClickChapterTree(NMHDR*, LRESULT* result) {
  *result = 0;
  CString code;
  // Without a chapter under the cursor the handler stops before clearing, so the rations listed
  // earlier stay.
  if (!ChapterAtCursor(code)) return;
  m_rationTree.DeleteAllItems();
  for (const library::PickerRation& ration : library::LookUpChapterRations(code))
    m_rationTree.SetItemData(m_rationTree.InsertItem(ration.text, TVI_ROOT), static_cast<DWORD_PTR>(ration.id));
}

void CDialog_GJXX_DE::OnDblClkRationTree(NMHDR*, LRESULT* result) {
  *result = 0;
  DWORD_PTR id = 0;
  // The id travels in the message's first parameter; the call returns once the owner has handled
  // it.
  if (ListedAtCursor(id)) ::SendMessage(owner_, WM_OTHERITEM_RATION, static_cast<WPARAM>(id), 0);
}
