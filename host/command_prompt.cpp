#include "host/command_prompt.h"

#include "platform/acad/ed/command_line.h"
#include "platform/acad/ed/editor_input.h"
#include "platform/acad/ed/input_parse.h"
#include "platform/acad/host_console.h"
#include "platform/ui/message_box_answers.h"

namespace qzhost {

void RunPromptLine(const std::wstring& line, qzplat::IUiDriver& driver) {
  auto& console = qzplat::HostConsole::Instance();
  const std::wstring text = qzplat::TrimAnswer(line);
  if (text == qzplat::kCancelAnswer) {
    console.Print(L"\n*取消*");
    return;
  }
  if (qzplat::IsMessageBoxAnswerLine(text)) {
    console.Print(L"\n没有等待回答的消息框，\u201C" + text + L"\u201D未被采用。");
    return;
  }
  if (driver.HandleCommandLine(line)) return;
  qzplat::CommandLine::Instance().Execute(line);
}

}  // namespace qzhost
