// The editor's answers to the calculation items: its open-floor test, the
// project's bill mode and current floor, the two prompt dialogs and the
// message box.
#pragma once
#include "otheritems/OtherItemEditorModel.h"
#include "otheritems/OtherItemProject.h"
#include "otheritems/calc/CalcItemHost.h"

namespace otheritems {

class EditorCalcItemHost final : public CalcItemHost {
 public:
  EditorCalcItemHost(OtherItemEditorModel& model, OtherItemProject& project) : model_(model), project_(project) {}
  int CheckFloorOpen() override;
  int BillMode() override { return model_.BillMode(); }
  int CurrentFloorId() override { return project_.CurrentFloorId(); }
  bool AskNumber(const CString& caption, const CString& label, const CString& unit, double& value) override;
  bool AskBillQuantities(int& billFlag) override;
  void ShowMessage(const CString& text) override;

 private:
  OtherItemEditorModel& model_;
  OtherItemProject& project_;
};

}  // namespace otheritems
