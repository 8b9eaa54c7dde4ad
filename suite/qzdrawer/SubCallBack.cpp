/*
 * Holds one function pointer for the whole process; a later registration replaces the earlier one,
 * and null removes it.
 */
#include "suite/qzdrawer/SubCallBack.h"

#include <atomic>

namespace SubCallBack::SubUIControl {
namespace {
std::atomic<SelComponentFn> g_selComponent{nullptr};
}  // namespace

void GetReSetUI_SelComponent(SelComponentFn& fn) { fn = g_selComponent.load(); }
void SetReSetUI_SelComponent(SelComponentFn fn) { g_selComponent.store(fn); }

}  // namespace SubCallBack::SubUIControl
