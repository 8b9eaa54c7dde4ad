// Project-wide variables: the edition the suite runs as, the rebar standard
// of the open project and the current level.
#pragma once
#include <atomic>

class CProjectVar {
 public:
  enum RUNMODE : int { RUNMODE_QUANTITY = 0, RUNMODE_REBAR = 1 };

  static CProjectVar* Instance();

  // 0 quantity edition, 1 rebar edition; the host sets it from its settings.
  int GetRunMode() const { return runMode_.load(); }
  void SetRunMode(int mode) { runMode_.store(mode); }

  // The project's rebar standard: 0 03G, 1 11G, 2 16G. A project that does
  // not name one (or names another number) is taken as 16G, the current one.
  int GetGangJinCalMode() const;

  // The colour of the model check's title bars (a COLORREF, 0x00BBGGRR).
  unsigned long GetCloudCheckBarColor() const { return 0x00D28A3Cul; }

  // The level the drawing editor works on; 0 is the base level.
  int GetCurLevel() const { return curLevel_.load(); }
  void SetCurLevel(int level) { curLevel_.store(level); }

 private:
  CProjectVar() = default;
  std::atomic<int> runMode_{RUNMODE_QUANTITY};
  std::atomic<int> curLevel_{0};
};
