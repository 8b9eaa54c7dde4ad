#include "host/component_selection.h"

#include <string>

#include "platform/acad/host_console.h"
#include "suite/qzdrawer/SubCallBack.h"

namespace qzhost {
namespace {

void SelectComponent(int comId, int comType) {
  qzplat::HostConsole::Instance().Print(L"\n[选择构件] 构件 " + std::to_wstring(comId) + L" 类型 " +
                                        std::to_wstring(comType));
}

}  // namespace

void AddComponentSelection() { SubCallBack::SubUIControl::SetReSetUI_SelComponent(SelectComponent); }

}  // namespace qzhost
