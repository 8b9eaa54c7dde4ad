// The quick-copy logic (QIUCKCOPY).
#pragma once

class CCpmdLogic {
 public:
  CCpmdLogic() = default;
  // Runs the whole quick-copy interaction on the current drawing.
  void QuickCopy();

 private:
  int copyMode_ = 0;          // 0 within the floor, 1 to chosen floors
  bool askOverlap_ = true;    // the overlap question is asked once
  int overlapAnswer_ = 0;
};
