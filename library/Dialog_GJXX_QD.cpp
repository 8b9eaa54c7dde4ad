/*
 * Shows bill items and the rations that go with the one clicked, grouped under titles where the
 * bill text has them. A click looks the rations up and rebuilds the second tree; double clicks
 * send either the bill item or one ration to the owner. Item data holds a ration's id, with 0
 * reserved for title lines, and the double-click handler depends on that.
 */
#include "library/Dialog_GJXX_QD.h"

#include "library/DeChapterText.h"
#include "library/LibraryUi.h"
#include "library/PickerLookup.h"
#include "library/PickerMessages.h"
#include "resources/resource.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"

using F = CQDRuleIndex_mTable::CFieldInfo;

BEGIN_MESSAGE_MAP(CDialog_GJXX_QD, CPickerPage)
  ON_NOTIFY(NM_CLICK, IDC_GJXX_QD_BILLTREE, &CDialog_GJXX_QD::OnClickBillTree)
  ON_NOTIFY(NM_DBLCLK, IDC_GJXX_QD_BILLTREE, &CDialog_GJXX_QD::OnDblClkBillTree)
  ON_NOTIFY(NM_DBLCLK, IDC_GJXX_RATIONTREE, &CDialog_GJXX_QD::OnDblClkRationTree)
END_MESSAGE_MAP()

CDialog_GJXX_QD::CDialog_GJXX_QD(CWnd* parent)
    : CPickerPage(IDD_GJXX_QD, IDC_GJXX_QD_BILLTREE, F::nodeid, F::nodename, parent) {}

std::unique_ptr<NDataModelDataSet> CDialog_GJXX_QD::LoadChapters() {
  return CAccessQDData_RuleIndex_mTable().GetDataSet();
}

// Adds to what the array already holds and passes on the numbers alone; whether a range was cut at
// the cap is not reported here.
void CDialog_GJXX_QD::ExpandRationNumbers(const CString& list, CStringArray& out) {
  for (const CString& number : library::ExpandRationNumbers(list).numbers) out.Add(number);
}

// Goes straight from the text to the tree without clearing it, unlike the click handler.
void CDialog_GJXX_QD::ShowBillRations(const CString& dechapter) { ShowRations(library::RationsOfDeChapter(dechapter)); }

void CDialog_GJXX_QD::ShowRations(const library::BillRations& found) {
  for (const library::PickerGroup& group : found.groups) {
    // Rations of an untitled group stand at the root; those of a titled one go below its title
    // item.
    HTREEITEM parent = TVI_ROOT;
    if (group.titled) {
      parent = m_rationTree.InsertItem(group.title + L"\\", TVI_ROOT);
      // The 0 marks a title, so that a double click on it sends nothing.
      m_rationTree.SetItemData(parent, 0);
    }
    for (const library::PickerRation& ration : group.rations)
      m_rationTree.SetItemData(m_rationTree.InsertItem(ration.text, parent), static_cast<DWORD_PTR>(ration.id));
    // Expanding waits until the rations are in, because an item without children can't be
    // expanded.
    if (group.titled) m_rationTree.Expand(parent, TVE_EXPAND);
  }
  // Shown last, so the rations that were found are already listed when the message appears.
  if (!found.message.IsEmpty()) library::Say(found.message);
}

void CDialog_GJXX_QD::OnClickBillTree(NMHDR*, LRESULT* result) {
  *result = 0;
  CString code;
  if (!ChapterAtCursor(code)) return;
  m_rationTree.DeleteAllItems();
  // An indexed look-up of the item's quota list, then one per quota number it names.
  ShowRations(library::LookUpBillRations(code));
}

void CDialog_GJXX_QD::OnDblClkBillTree(NMHDR*, LRESULT* result) {
  *result = 0;
  CString code;
  // Both a bill item under the cursor and an owner window are needed before the number is looked
  // up.
  if (!ChapterAtCursor(code) || !owner_) return;
  CString number;
  // When BillToSend returns false for the item, no message goes out.
  if (!library::BillToSend(Chapters(), code, number)) return;
  // Both texts stay alive until the owner has handled the message.
  ::SendMessage(owner_, WM_OTHERITEM_QD, reinterpret_cast<WPARAM>(number.GetString()),
                reinterpret_cast<LPARAM>(code.GetString()));
}

void CDialog_GJXX_QD::OnDblClkRationTree(NMHDR*, LRESULT* result) {
  *result = 0;
  DWORD_PTR id = 0;
  // A ration and a title both count as listed items; the test for 0 tells them apart.
  if (ListedAtCursor(id) && id != 0) ::SendMessage(owner_, WM_OTHERITEM_QDRATION, static_cast<WPARAM>(id), 0);
}
