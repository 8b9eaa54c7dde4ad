/*
 * Turns a message box into a question on the console and passes dialogs and windows on to an
 * optional window driver. For a box, the current input source decides the answer form and how
 * lines are read, and AskMessageBox runs the exchange over those callbacks. The handler for an
 * unanswered question is fixed at construction and copied into each exchange.
 */
#include "host/host_ui_driver.h"

#include "host/message_box_prompt.h"
#include "platform/acad/host_console.h"

namespace qzhost {

HostUiDriver::HostUiDriver(std::unique_ptr<qzplat::IUiDriver> windows, Unanswered unanswered)
    : windows_(std::move(windows)), unanswered_(std::move(unanswered)) {
  if (!unanswered_) unanswered_ = [](const std::wstring& text, UINT flags) { StopForUnansweredQuestion(text, flags); };
}

int HostUiDriver::MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) {
  auto& console = qzplat::HostConsole::Instance();
  MessageBoxIo io;
  io.print = [&console](const std::wstring& s) { console.Print(s); };
  io.unanswered = unanswered_;
  qzplat::IInputSource* input = console.Input();
  // No input source counts as a script at its end: read yields nothing, so a question goes to
  // unanswered_. Piped terminal input also reports IsScript and takes this branch.
  if (!input || input->IsScript()) {
    // A script's answer line is not echoed: the transcript shows the answer taken.
    io.form = qzplat::AnswerForm::Script;
    io.read = [input](const std::wstring&) -> std::optional<std::wstring> {
      if (!input) return std::nullopt;
      return input->Next();
    };
  } else {
    io.form = qzplat::AnswerForm::Typed;
    io.read = [&console](const std::wstring& prompt) { return console.Prompt(prompt); };
  }
  return AskMessageBox(io, text, caption, flags);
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
