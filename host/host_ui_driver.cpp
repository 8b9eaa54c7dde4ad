#include "host/host_ui_driver.h"

#include <sstream>

#include "host/message_box_buttons.h"
#include "platform/acad/ed/input_parse.h"
#include "platform/acad/host_console.h"
#include "platform/text/crt.h"

namespace qzhost {
namespace {

constexpr const wchar_t* kTag = L"\n[msgbox] ";

std::wstring Hex(UINT v) {
  std::wostringstream out;
  out << L"0x" << std::hex << v;
  return out.str();
}

}  // namespace

HostUiDriver::HostUiDriver(std::unique_ptr<qzplat::IUiDriver> windows) : windows_(std::move(windows)) {}

std::optional<std::wstring> HostUiDriver::AnswerWord(const std::wstring& line) {
  std::wistringstream in(qzplat::TrimAnswer(line));
  std::wstring keyword, word, extra;
  if (!(in >> keyword) || _wcsicmp(keyword.c_str(), L"msgbox") != 0) return std::nullopt;
  if (!(in >> word) || (in >> extra)) return std::wstring();  // a malformed answer line
  return word;
}

int HostUiDriver::MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) {
  auto& console = qzplat::HostConsole::Instance();
  console.Print(kTag + (L"caption=\"" + caption + L"\" flags=" + Hex(flags)));
  std::wistringstream lines(text);
  std::wstring line;
  while (std::getline(lines, line)) console.Print(kTag + line);

  int answer = DefaultButtonOf(flags);
  std::optional<std::wstring> word;
  qzplat::IInputSource* input = console.Input();
  if (input && input->IsScript()) {
    const auto next = input->Peek();
    if (next && (word = AnswerWord(*next))) {
      input->Next();
    }
  } else if (input) {
    std::wstring offered;
    for (const auto& b : ButtonsOf(flags)) offered += (offered.empty() ? L"" : L"/") + std::wstring(b.word);
    const auto typed = console.Prompt(kTag + (L"回答 [" + offered + L"] <" + ButtonWord(answer) + L">: "));
    if (typed && !qzplat::TrimAnswer(*typed).empty()) word = qzplat::TrimAnswer(*typed);
  }
  if (word) {
    if (const auto chosen = ButtonForWord(flags, *word)) {
      answer = *chosen;
    } else {
      console.Print(kTag + (L"\"" + *word + L"\" 不是此消息框的按钮，取默认按钮。"));
    }
  }
  console.Print(kTag + (L"answer=" + std::wstring(ButtonWord(answer))));
  return answer;
}

bool HostUiDriver::RunModal(CWnd& dialog) {
  if (windows_) return windows_->RunModal(dialog);
  qzplat::HostConsole::Instance().Print(L"\n[dialog] 没有可操作对话框的窗口驱动，对话框已取消。");
  return false;
}

void HostUiDriver::WindowShown(CWnd& window) {
  if (windows_) windows_->WindowShown(window);
}

void HostUiDriver::WindowDestroyed(CWnd& window) {
  if (windows_) windows_->WindowDestroyed(window);
}

bool HostUiDriver::HandleCommandLine(const std::wstring& line) {
  return windows_ && windows_->HandleCommandLine(line);
}

}  // namespace qzhost
