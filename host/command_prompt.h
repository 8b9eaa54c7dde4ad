// What the host does with a line typed at the command prompt: "^C" cancels
// as Esc does ("*取消*"); an answer line "msgbox <word>" with no message
// box waiting is refused, so that a misplaced answer is seen and not run;
// a line addressed to a window goes to the UI driver; anything else runs
// as a command.
#pragma once
#include <string>

#include "platform/ui_driver/ui_driver.h"

namespace qzhost {

void RunPromptLine(const std::wstring& line, qzplat::IUiDriver& driver);

}  // namespace qzhost
