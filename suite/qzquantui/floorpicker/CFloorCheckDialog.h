// The base of the floor choosers: a dialog made in code whose tree
// (kChooseFloorTreeId) holds the given floors as check boxes, none checked
// at first. After 确定, chosen holds the checked floors' ids in tree order.
#pragma once
#include <vector>

#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"
#include "suite/qzuikit/ui/CCodeTemplateDialog.h"

class CFloorCheckDialog : public CCodeTemplateDialog {
 public:
  struct Floor {
    int id;
    CString name;
  };
  // The project's floors in show-id order, each named "<floor name>层",
  // without those whose ids skipped lists; false when no project is open.
  static bool ProjectFloors(std::vector<Floor>& floors, const CUIntArray* skipped = nullptr);

  std::vector<int> chosen;

 protected:
  CFloorCheckDialog(UINT templateId, CString title, std::vector<Floor> floors);

  // The dialog's template with the floor tree at the top left, height high.
  qzplat::res::DialogTemplate FloorTemplate(int height) const;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  UINT templateId_;
  CString title_;
  std::vector<Floor> floors_;
  std::vector<HTREEITEM> items_;
};
