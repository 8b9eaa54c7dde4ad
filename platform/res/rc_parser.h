// The reader of a module's resource script: a subset of the Windows
// resource-script language, read at run time.
//
// Script (UTF-8):
//   #include "resource.h"        a header beside the script ("afxres.h",
//                                "winres.h", "windows.h", "commctrl.h" are built in)
//   #pragma code_page(65001)
//   #define NAME value
//   LANGUAGE a, b                (ignored)
//   STRINGTABLE BEGIN id "text" ... END
//   id DIALOG | DIALOGEX x, y, cx, cy  [STYLE ...] [EXSTYLE ...] [CAPTION "..."]
//        [FONT size, "face" [, weight, italic [, charset]]] [MENU id] [CLASS "..."]
//        BEGIN controls END
//   id MENU BEGIN  POPUP "text" [, options] BEGIN ... END | MENUITEM "text", id [, options]
//        | MENUITEM SEPARATOR  END
//   id TYPE "file"               PNG, ICON, BITMAP, CURSOR or any type: a file
//                                in the script's folder (no "..", no absolute path)
//   id VERSIONINFO ... BEGIN ... END, id TYPE BEGIN ... END   (skipped)
// Controls: LTEXT RTEXT CTEXT PUSHBUTTON DEFPUSHBUTTON CHECKBOX AUTOCHECKBOX
// RADIOBUTTON AUTORADIOBUTTON STATE3 AUTO3STATE GROUPBOX PUSHBOX "text", id,
// x, y, cx, cy [, style [, exstyle]]; EDITTEXT COMBOBOX LISTBOX SCROLLBAR
// id, x, y, cx, cy [, style [, exstyle]]; ICON name, id, x, y [, cx, cy
// [, style [, exstyle]]]; CONTROL "text", id, class, style, x, y, cx, cy
// [, exstyle]. A style adds to the statement's default styles; NOT x removes.
// Every name must be defined: by the header, a #define, or the system's
// headers. The first error ends the reading, with its file and line.
#pragma once
#include <string>

#include "platform/res/resource_error.h"
#include "platform/res/resource_model.h"

namespace qzplat::res {

bool ParseResourceScript(const std::wstring& scriptPath, ResourceSet& out, ResourceError& error);

// A header of "#define NAME value" lines (value a decimal or hexadecimal
// number, negative or in parentheses), "#pragma once" and comments.
bool ParseResourceHeader(const std::wstring& headerPath, std::map<std::wstring, int>& symbols,
                         ResourceError& error);

}  // namespace qzplat::res
