/*
 * Turns typed lines into actions on dialogs, windows and menus, through the read_ and print_
 * functions given at construction. RunModal and ChooseMenuItem prompt for their own lines in a
 * loop, while HandleCommandLine is given a line and acts on a window that WindowShown has
 * recorded. windows_ holds handles in the order first shown, and they are turned back into windows
 * at use, so a handle that no longer resolves is passed over.
 */
#include "host/text_window_driver.h"

#include <algorithm>

#include "host/message_box_prompt.h"
#include "platform/ui/message_box_answers.h"
#include "platform/acad/host_console.h"
#include "platform/mfc/control_util.h"
#include "platform/mfc/dialog.h"
#include "platform/thread/ui_thread.h"
#include "platform/ui/ui_lines.h"
#include "platform/ui/ui_render.h"

namespace qzhost {
namespace {

std::wstring Trim(const std::wstring& s) {
  const auto b = s.find_first_not_of(L" \t\r\n");
  if (b == std::wstring::npos) return {};
  return s.substr(b, s.find_last_not_of(L" \t\r\n") - b + 1);
}

}  // namespace

TextWindowDriver::TextWindowDriver()
    : TextWindowDriver([](const std::wstring& prompt) { return qzplat::HostConsole::Instance().Prompt(prompt); },
                       [](const std::wstring& text) { qzplat::HostConsole::Instance().Print(text); }) {}

TextWindowDriver::TextWindowDriver(ReadLine read, Print print) : read_(std::move(read)), print_(std::move(print)) {
  // The host's UI driver keeps message boxes and hands windows here; menus come here too.
  qzplat::SetMenuDriver(this);
}

TextWindowDriver::~TextWindowDriver() {
  // Another driver may have been registered since; only this object's own registration is
  // withdrawn, so no pointer to it is left behind.
  if (qzplat::MenuDriver() == this) qzplat::SetMenuDriver(nullptr);
}

void TextWindowDriver::Help() {
  print_(
      L"\n[window] 可用的动作: click <控件> | set <控件> \"文本\" | check <控件> [0|1] | choose <控件> <项> | "
      L"select <控件> <项> | expand <控件> <项> | dblclick <控件> [项] | rclick <控件> [项] | "
      L"<动作> <表格控件> <行> <列> [文本] | ok | cancel | close | key <键> | size <宽> <高> | "
      L"send <消息> [wParam [lParam]] | show");
}

int TextWindowDriver::MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) {
  MessageBoxIo io;
  io.read = read_;
  io.print = print_;
  io.form = qzplat::AnswerForm::Typed;
  // Called for a question that gets no answer; the box is passed on with its flags rather than
  // given a made-up reply.
  io.unanswered = [](const std::wstring& question, UINT boxFlags) { StopForUnansweredQuestion(question, boxFlags); };
  return AskMessageBox(io, text, caption, flags);
}

// Returns true when the dialog's own code ended it and false when the input ran out first, which
// the caller must take as a cancel.
bool TextWindowDriver::RunModal(CWnd& dialog) {
  const std::wstring name = qzplat::WindowName(dialog);
  print_(L"\n[window] " + name + L" 已打开\n" + qzplat::RenderWindow(dialog));
  // Asked again after each line, since the action just performed may have ended the dialog.
  while (dialog.ContinueModal()) {
    const auto line = read_(L"\n[" + name + L"]> ");
    if (!line) {
      print_(L"\n[window] " + name + L": 输入已结束，对话框已取消");
      return false;
    }
    const std::wstring text = Trim(*line);
    if (text.empty()) continue;
    if (text == L"show") {
      print_(L"\n" + qzplat::RenderWindow(dialog));
      continue;
    }
    if (text == L"help" || text == L"?") {
      Help();
      continue;
    }
    // Such a line was meant for a message box that did not appear. It is refused here so that it
    // isn't tried as an action on the dialog.
    if (qzplat::IsMessageBoxAnswerLine(text)) {
      print_(L"\n[window] 错误: 没有等待回答的消息框，\u201C" + text + L"\u201D未被采用");
      continue;
    }
    const qzplat::UiActionError error = qzplat::PerformUiLine(dialog, text);
    if (!error.empty()) print_(L"\n[window] 错误: " + error);
    // Lets work queued by the action run before the next prompt; the queue is pumped only from the
    // UI thread itself.
    if (qzplat::UiThread::Instance().IsCurrent()) qzplat::UiThread::Instance().Pump();
  }
  print_(L"\n[window] " + name + L" 已关闭");
  return true;
}

void TextWindowDriver::WindowShown(CWnd& window) {
  // A window shown again is announced again but recorded once, so one erase in WindowDestroyed is
  // enough.
  if (std::find(windows_.begin(), windows_.end(), window.m_hWnd) == windows_.end()) windows_.push_back(window.m_hWnd);
  const std::wstring name = qzplat::WindowName(window);
  // The id is what follows the first space of the name. Without a space, npos + 1 wraps to 0 and
  // the whole name serves as the id; FindWindow cuts the name the same way, and the two must
  // agree.
  const std::wstring id = name.substr(name.find(L' ') + 1);
  print_(L"\n[window] " + name + L" 已显示，用 \"@" + id + L" <动作>\" 操作它\n" + qzplat::RenderWindow(window));
}

void TextWindowDriver::WindowDestroyed(CWnd& window) {
  auto it = std::find(windows_.begin(), windows_.end(), window.m_hWnd);
  if (it == windows_.end()) return;
  windows_.erase(it);
  print_(L"\n[window] " + qzplat::WindowName(window) + L" 已关闭");
}

CWnd* TextWindowDriver::FindWindow(const std::wstring& id) const {
  // The last shown wins when two have the same id.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    CWnd* w = CWnd::FromHandle(*it);
    if (!w) continue;
    const std::wstring name = qzplat::WindowName(*w);
    if (name.substr(name.find(L' ') + 1) == id) return w;
  }
  return nullptr;
}

// True means the line was taken, even if it failed with an error; only a line that doesn't start
// with "@" is left to the caller. For "@219 set 5 1.5" the words are 219, set, 5 and 1.5: the
// first finds the window and the other three are the action.
bool TextWindowDriver::HandleCommandLine(const std::wstring& line) {
  const std::wstring text = Trim(line);
  if (text.empty() || text[0] != L'@') return false;
  std::vector<std::wstring> words;
  std::vector<bool> quoted;
  std::wstring error;
  if (!qzplat::SplitUiLineQuoted(text.substr(1), words, quoted, error)) {
    print_(L"\n[window] 错误: " + error);
    return true;
  }
  if (words.empty()) {
    std::wstring list = L"\n[window] 打开的窗口:";
    for (HWND h : windows_)
      if (CWnd* w = CWnd::FromHandle(h))
        list += L"\n  " + qzplat::WindowName(*w) + L" " + qzplat::wm::Quote(qzplat::CallOnUiThread([&] {
                  CString caption;
                  w->GetWindowText(caption);
                  return caption.str();
                })) + (w->IsWindowVisible() ? L"" : L" [hidden]");
    print_(list);
    return true;
  }
  CWnd* window = FindWindow(words[0]);
  if (!window) {
    print_(L"\n[window] 错误: 没有打开的窗口 " + words[0]);
    return true;
  }
  // quoted[i] describes words[i], so the id must leave both lists together.
  words.erase(words.begin());
  quoted.erase(quoted.begin());
  if (words.empty() || (words.size() == 1 && words[0] == L"show")) {
    print_(L"\n" + qzplat::RenderWindow(*window));
    return true;
  }
  const qzplat::UiActionError failed = qzplat::PerformUiWords(*window, words, quoted);
  if (!failed.empty()) print_(L"\n[window] 错误: " + failed);
  return true;
}

UINT TextWindowDriver::ChooseMenuItem(HMENU menu, CWnd*) {
  print_(L"\n[window] " + qzplat::RenderMenu(menu));
  for (;;) {
    const auto line = read_(L"\n[menu]> ");
    if (!line) return 0;
    std::wstring text = Trim(*line);
    // "menu 5" and "5" pick the same item.
    if (text.rfind(L"menu ", 0) == 0) text = Trim(text.substr(5));
    if (text.empty() || text == L"cancel") return 0;
    std::vector<std::wstring> words;
    std::wstring error;
    // Takes the quotes off a quoted item text. An unquoted text of several words doesn't split
    // into one word and is compared whole.
    if (qzplat::SplitUiLine(text, words, error) && words.size() == 1) text = words[0];
    UINT picked = 0;
    for (const qzplat::MenuLine& item : qzplat::DescribeMenu(menu)) {
      if (item.separator || item.popup) continue;
      if (std::to_wstring(item.id) == text || item.text == text) {
        picked = item.id;
        break;
      }
    }
    // 0 means no item matched, so an item whose id is 0 can't be picked. A greyed item is found
    // but refused, and the loop asks again.
    if (picked && qzplat::IsChoosableMenuCommand(menu, picked)) return picked;
    print_(picked ? L"\n[window] 错误: 该菜单项已变灰，不能选择"
                  : L"\n[window] 错误: 菜单中没有 " + qzplat::wm::Quote(text) + L" 这一项");
  }
}

}  // namespace qzhost
