// The quantity UI's window hook: while one lives on a thread, the suite's
// drawing UI treats window messages of that thread as the model check's.
// The stand-in counts the hooks alive per thread and in all.
#pragma once

class CCAD_UIWinhook {
 public:
  CCAD_UIWinhook();
  ~CCAD_UIWinhook();
  CCAD_UIWinhook(const CCAD_UIWinhook&) = delete;
  CCAD_UIWinhook& operator=(const CCAD_UIWinhook&) = delete;

  static int LiveOnThisThread();
  static int Live();
};
