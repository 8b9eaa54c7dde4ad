// HOSTCLIPBOARD TEXT: puts a text on the clipboard, as a spreadsheet's copy
// does, so that scripts can paste it into the module's windows. The words
// of the line are joined by single blanks; "\t", "\n", "\r" and "\\" stand
// for a tab, a line feed, a carriage return and a backslash. Without a text
// the clipboard is emptied.
#pragma once

namespace qzhost {

void AddClipboardCommand();

}  // namespace qzhost
