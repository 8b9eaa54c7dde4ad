// The suite's user-interface context: the edition the suite runs as.
#pragma once

class CQZUI_Context {
 public:
  static CQZUI_Context* Instance();

  // 0 quantity edition (the default), 1 rebar edition.
  int GetSoftRunMode() const;
  // The host sets the run mode from its settings at start.
  void SetSoftRunMode(int mode);

 private:
  CQZUI_Context() = default;
};
