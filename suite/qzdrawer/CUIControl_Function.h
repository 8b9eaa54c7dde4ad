// The drawer layer's control of its report windows. The edit report shows
// the quantities of the component being edited; commands that open their
// own editors close it first.
#pragma once

class CUIControl_Function {
 public:
  // flag 1: close it and forget its position; 0: only hide it.
  static void CloseEditReport(int flag);
  static void ShowEditReport();
  static bool IsEditReportShown();
  static bool IsEditReportRemembered();
};
