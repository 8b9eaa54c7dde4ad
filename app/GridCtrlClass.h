// The window class "CGridCtrl" that the grid controls of the module's dialog
// templates name. Registered once at load; a failed registration raises the
// class library's resource exception.
#pragma once

inline constexpr const wchar_t* kGridCtrlClassName = L"CGridCtrl";

void RegisterGridCtrlClass();
