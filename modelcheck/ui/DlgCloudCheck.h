// The start page of the model check (dialog 223, modal): "开始检查", the
// check-item picker ("自定义检测项"), a template ("调用模板"), the floors and
// component types ("选择楼层") and close. A thin shell over
// CCloudCheckStartModel, which holds the selection and remembers it.
#pragma once
#include <memory>

#include "modelcheck/ui/CloudCheckStartModel.h"
#include "suite/qzfoundation/CDialog_Common.h"
#include "suite/qzuikit/controls/CPngButton.h"

class CDlgCloudCheck : public CDialog_Common {
 public:
  explicit CDlgCloudCheck(CWnd* parent = nullptr);
  ~CDlgCloudCheck() override;

  // Keeps a copy of the module table; the caller keeps its own.
  void SetModuleDataSet(const NDataModelDataSet* modules);

  const AcArray<int>& CheckTypes() const { return model_.checkTypes; }
  const AcArray<int>& FloorIds() const { return model_.floorIds; }
  const AcArray<int>& ComTypes() const { return model_.comTypes; }

  void LoadSavedSelection() { model_.LoadSavedSelection(); }
  void SaveSelection() const { model_.SaveSelection(); }
  void SelectEnabledIfEmpty() { model_.SelectEnabledIfEmpty(modules_.get()); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  LRESULT OnNcHitTest(CPoint point);
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  void OnBnClickedCustomItems();
  void OnBnClickedLoadTemplate();
  void OnBnClickedFloors();
  void OnBnClickedClose();
  void OnBnClickedStart();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadArt();

  CQzImageStatic m_background;
  CQzImageStatic m_picture;
  CImageButton m_custom, m_template, m_floors, m_start, m_close;
  std::unique_ptr<NDataModelDataSet> modules_;
  CCloudCheckStartModel model_;
};
