// The result views' tree grid: the suite's data-set tree grid whose cells
// in the column bound to "enable" are check boxes showing whether a finding
// is active, and which passes a click on the header of column 3 to its
// companion control (the ignore list's select-all box laid over the header)
// and repaints that control after itself.
#pragma once
#include "suite/qztreegrid/CTreeGridCtrlForDataSet.h"

class CTreeGridCtrl_CloudResult : public CTreeGridCtrlForDataSet {
  DECLARE_DYNCREATE(CTreeGridCtrl_CloudResult)

 public:
  CTreeGridCtrl_CloudResult();

  void OnFixedRowClick(CCellID& cell) override;
  void EndEditing() override;
  void OnDraw(CDC* dc) override;
  // Binds the set, then makes the "enable" cells check boxes; 0 when the
  // base refuses the set.
  int SetDataSet(NDataModelDataSet* set) override;
  // "1" ticks a box, "0" clears it, any other text leaves it as set up.
  virtual int SetupCheckCells();

  void SetHeaderControl(CWnd* control) { headerControl = control; }
  CWnd* GetHeaderControl() const { return headerControl; }
  // The column whose header click goes to the companion control.
  static constexpr int kHeaderColumn = 3;

 private:
  CBtnDataBase buttonData;
  CWnd* headerControl = nullptr;
};
