// Dialog 236 "楼层间构件参照": the floor to reference, the base level, and
// the component types; OK puts copies of that floor's base-level components
// of the ticked types into the reference container of the current drawing.
// The reference shown before stays until OK replaces it (Cancel keeps it).
#pragma once
#include "platform/collections/acarray.h"
#include "platform/mfc/dialog.h"
#include "suite/qzuikit/combo/CParmControlComboBox.h"
#include "suite/qzuikit/tree/CQzMutiTreeCtrl.h"

class CDialog_floor_GJCZ : public CDialog {
 public:
  explicit CDialog_floor_GJCZ(CWnd* parent = nullptr);
  ~CDialog_floor_GJCZ() override;

  // The ticked leaves' type codes from item on, its siblings after it included.
  static void CollectSelectedTypes(const CQzMutiTreeCtrl& tree, AcArray<int>& types, HTREEITEM item);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void InitBaseLevelCombo();
  void InitFloorCombo();
  void InitComTypeTree();

  CParmControlComboBox m_floor;
  CParmControlComboBox m_level;
  CQzMutiTreeCtrl m_tree;
};
