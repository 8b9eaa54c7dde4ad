#include "suite/qzquantui/uifunction/CCAD_UIWinhook.h"

#include <atomic>

namespace {
thread_local int t_live = 0;
std::atomic<int> g_live{0};
}  // namespace

CCAD_UIWinhook::CCAD_UIWinhook() {
  ++t_live;
  ++g_live;
}

CCAD_UIWinhook::~CCAD_UIWinhook() {
  --t_live;
  --g_live;
}

int CCAD_UIWinhook::LiveOnThisThread() { return t_live; }
int CCAD_UIWinhook::Live() { return g_live.load(); }
