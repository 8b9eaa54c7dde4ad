// Dialog 233: how the block's components whose names the floor already has
// are treated (2 keep the drawing's, 1 the block's overwrite, 0 add new).
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/list_ctrl.h"

class CDialog_KgjCoverMode : public CAcUiDialog {
 public:
  explicit CDialog_KgjCoverMode(CWnd* parent = nullptr);
  void SetSameNames(const CStringArray& names) { m_names.Copy(names); }
  void SetOnlyNew() { m_onlyNew = 1; }
  int GetCoverMode() const { return m_mode; }
  // The mode of the checked radio (keep 2, cover 1, new 0); -1 for none.
  static int ModeFromChecks(bool keep, bool cover, bool add);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  DECLARE_MESSAGE_MAP()

 private:
  CStringArray m_names;
  int m_mode = 0;
  int m_onlyNew = 0;
};
