// The private-attribute editor of the calculation UIs: the attributes that
// each entity keeps for itself, not its component, edited for several
// entities at once. Shown are the bottom and top elevations (mm) of the
// first entity; OK writes each non-empty box to every entity. The template
// is made in code; the quantity edition's dialog is 30201 "私有属性", the
// rebar edition's 30202 "钢筋私有属性".
#pragma once
#include "platform/acad/db/object_id.h"
#include "suite/qzuikit/ui/CCodeTemplateDialog.h"

class CDialog_PrivateAttrEdit : public CCodeTemplateDialog {
 public:
  static constexpr UINT kQuantityIdd = 30201;
  static constexpr UINT kRebarIdd = 30202;
  static constexpr int kCountId = 1000;   // "已选 n 个构件"
  static constexpr int kBottomId = 1001;  // bottom elevation (mm)
  static constexpr int kTopId = 1002;     // top elevation (mm)

  CDialog_PrivateAttrEdit(UINT idd, const AcDbObjectIdArray& ids);
  INT_PTR DoModal() override;
  // The number of entities written by OK.
  int Written() const { return written_; }

  // Writes the elevations (null: keep) to the component entities; the number written.
  static int WriteElevations(const AcDbObjectIdArray& ids, const double* bottom, const double* top);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  UINT idd_;
  AcDbObjectIdArray ids_;
  int written_ = 0;
};

// The quantity edition's entry.
namespace InterfaceOfUI {
// Edits the entities' private attributes: 1 after OK, 0 after Cancel or
// without entities.
int ShowPrivateDlg(const AcDbObjectIdArray& ids);
}  // namespace InterfaceOfUI
