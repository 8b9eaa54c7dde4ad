#include "suite/qzdrawer/CDisableFloor_Ctrl.h"

#include <atomic>

namespace {
std::atomic<int> g_disabled{0};
}

CDisableFloor_Ctrl::CDisableFloor_Ctrl() { ++g_disabled; }
CDisableFloor_Ctrl::~CDisableFloor_Ctrl() { --g_disabled; }
bool CDisableFloor_Ctrl::CanSwitchFloor() { return g_disabled.load() == 0; }
