// The check-item picker (dialog 4003, modal): the modules of the edition,
// one category per picture tab, each with a check box; "全选", "反选"
// (and the hidden "全不选") on the shown category; templates saved and
// loaded through the chooser; "确定" hands the marks back as a list text.
// A thin shell over CCloudCheckMarks, which holds the marks.
#pragma once
#include <memory>

#include "modelcheck/ui/CloudCheckMarks.h"
#include "platform/collections/acarray.h"
#include "platform/mfc/gdi.h"
#include "suite/qzfoundation/CDialog_Common.h"
#include "suite/qzuikit/controls/CPngButton.h"

class CDlgCloudCheckMain : public CDialog_Common {
 public:
  explicit CDlgCloudCheckMain(CWnd* parent = nullptr);
  ~CDlgCloudCheckMain() override;

  // The selection to open with, as the ids joined by ",".
  void SetModuleListText(const AcArray<int>& checkTypes);
  // After OK: the marked modules' ids.
  void GetCheckTypes(AcArray<int>& checkTypes) const;
  const CString& ListText() const { return listText_; }
  CCloudCheckMarks* Marks() { return marks_.get(); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  LRESULT OnNcHitTest(CPoint point);
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  void OnPaint();
  void OnBnClickedClose();
  void OnBnClickedLoadTemplate();
  void OnBnClickedSaveTemplate();
  void OnListItemChanged(NMHDR*, LRESULT* result) { *result = 0; }
  void OnListClick(NMHDR* nm, LRESULT* result);
  void OnBnClickedOk();
  void OnBnClickedCancel();
  void OnBnClickedSelectAll();
  void OnBnClickedSelectNone();
  void OnBnClickedInvert();
  void OnTab1() { OnBnClickedCategory(0); }
  void OnTab2() { OnBnClickedCategory(1); }
  void OnTab3() { OnBnClickedCategory(2); }
  void OnTab4() { OnBnClickedCategory(3); }
  void OnTab5() { OnBnClickedCategory(4); }
  void OnBnClickedCategory(int index);
  DECLARE_MESSAGE_MAP()

 private:
  void SetupList();
  void SetTabPictures();
  // The current category into the list, and "全选" from its marks.
  void FillList();

  CQzImageStatic m_header, m_icon;
  CImageButton m_close;
  CPngButton m_tabs[CCloudCheckMarks::kCategoryCount];
  CQzListCtrl m_list;
  CBrush whiteBrush_;
  CBrush greyBrush_;
  CString listText_;
  std::unique_ptr<CCloudCheckMarks> marks_;
};
