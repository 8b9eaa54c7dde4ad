#include "platform/mfc/message_map.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace {
bool Matches(const AFX_MSGMAP_ENTRY& e, UINT message, UINT code, UINT id) {
  return e.nMessage == message && e.nCode == code && e.nID <= id && id <= e.nLastID;
}
}  // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e)
      if (Matches(*e, message, code, id)) return e;
  return nullptr;
}

bool CCmdTarget::DispatchToMap(UINT lookup, UINT code, UINT id, UINT message, WPARAM wParam,
                               LPARAM lParam, LRESULT* result) {
  LRESULT scratch = 0;
  if (!result) result = &scratch;
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e)
      if (Matches(*e, lookup, code, id) && e->pfn(this, message, wParam, lParam, result)) return true;
  return false;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  const UINT ucode = static_cast<UINT>(code);
  if (handlerInfo) {
    if (!FindMessageEntry(WM_COMMAND, ucode, id)) return FALSE;
    handlerInfo->pTarget = this;
    return TRUE;
  }
  return DispatchToMap(WM_COMMAND, ucode, id, WM_COMMAND, MAKEWPARAM(id, ucode),
                       reinterpret_cast<LPARAM>(extra), nullptr);
}
