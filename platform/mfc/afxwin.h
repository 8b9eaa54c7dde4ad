// The class library's window layer in one include, as its afxwin.h,
// afxcmn.h and afxdlgs.h give it: windows, dialogs, data exchange,
// controls, menus, GDI objects and the host's dialog bases.
#pragma once
#include "platform/afx_module/afx_message_box.h"
#include "platform/afx_module/resource_handle.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/adui_dialog.h"
#include "platform/mfc/afx_types.h"
#include "platform/mfc/button.h"
#include "platform/mfc/combo_box.h"
#include "platform/win/commctrl.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/edit.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_box.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/object.h"
#include "platform/mfc/progress_ctrl.h"
#include "platform/mfc/static_ctrl.h"
#include "platform/mfc/tab_ctrl.h"
#include "platform/mfc/tree_ctrl.h"
#include "platform/win/wingdi.h"
#include "platform/win/winuser.h"
#include "platform/mfc/wnd.h"

// The class library's marker of message handlers.
#ifndef afx_msg
#define afx_msg
#endif
