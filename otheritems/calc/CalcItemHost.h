// What the predefined calculation items ask of the editor that runs them:
// the open-floor test, the project's bill mode, the floor whose drawing is
// open now, the two prompts and the message box. The editor's dialog
// answers with its windows; tests answer from tables.
#pragma once
#include "platform/text/cstring.h"

namespace otheritems {

class CalcItemHost {
 public:
  virtual ~CalcItemHost() = default;
  // 1 when the floor shown in the editor is the floor whose drawing is
  // open; else the host has shown "请先打开 %d 层图纸或输入计算公式" and gives 0.
  virtual int CheckFloorOpen() = 0;
  // 0 quota project, otherwise a bill project.
  virtual int BillMode() = 0;
  // The floor whose drawing is open at this moment.
  virtual int CurrentFloorId() = 0;
  // The number prompt (dialog 213): true and the number on OK, false on cancel.
  virtual bool AskNumber(const CString& caption, const CString& label, const CString& unit, double& value) = 0;
  // The bill-or-consumption prompt (dialog 214): true and 1 for "清单量",
  // 0 for "消耗量" on OK; false on cancel.
  virtual bool AskBillQuantities(int& billFlag) = 0;
  virtual void ShowMessage(const CString& text) = 0;
};

}  // namespace otheritems
