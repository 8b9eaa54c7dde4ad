/*
 * Plays the user for modal dialogs, message boxes and menus from queued expectations. RunModal
 * takes the first script queued for the dialog's template and performs its steps in order. A step
 * may open a box, a menu or another dialog, which calls back into this driver before the step
 * returns. For a box or menu, the callback looks first at the next step of the innermost running
 * script, then at the driver-wide queue. Mismatches are collected as text rather than thrown, and
 * expectations still queued count as failures too, so the result is meaningful only after the code
 * under test has run.
 */
#include "platform/ui/scripted_ui_driver.h"

#include <algorithm>

#include "platform/mfc/control_util.h"
#include "platform/mfc/dialog.h"
#include "platform/thread/ui_thread.h"
#include "platform/ui/message_box_answers.h"
#include "platform/ui/ui_lines.h"
#include "platform/ui/ui_render.h"

namespace qzplat {
namespace {

std::wstring Id(int id) { return std::to_wstring(id); }

void PumpUi() {
  // Does nothing on any other thread, so a script can also run where there is no user-interface
  // queue to serve.
  if (UiThread::Instance().IsCurrent()) UiThread::Instance().Pump();
}

}  // namespace

// ------------------------------------------------------------ DialogScript

DialogScript& DialogScript::Add(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

DialogScript& DialogScript::Do(const std::wstring& line) {
  Step s;
  s.kind = Step::Kind::Action;
  s.text = line;
  s.line = line;
  return Add(std::move(s));
}

DialogScript& DialogScript::Click(int id) { return Do(L"click " + Id(id)); }
// Quoted so that text with blanks stays one word when PerformUiLine splits the line again.
DialogScript& DialogScript::SetText(int id, const std::wstring& text) { return Do(L"set " + Id(id) + L" " + wm::Quote(text)); }
DialogScript& DialogScript::Check(int id, int state) { return Do(L"check " + Id(id) + L" " + std::to_wstring(state)); }
DialogScript& DialogScript::Choose(int id, const std::wstring& item) { return Do(L"choose " + Id(id) + L" " + wm::Quote(item)); }
DialogScript& DialogScript::Select(int id, const std::wstring& item) { return Do(L"select " + Id(id) + L" " + wm::Quote(item)); }

DialogScript& DialogScript::Act(int id, const std::wstring& verb, const std::vector<std::wstring>& args) {
  std::wstring line = verb + L" " + Id(id);
  for (const std::wstring& a : args) line += L" " + wm::Quote(a);
  return Do(line);
}

DialogScript& DialogScript::Ok() { return Do(L"ok"); }
DialogScript& DialogScript::Cancel() { return Do(L"cancel"); }

DialogScript& DialogScript::Menu(UINT command) {
  Step s;
  s.kind = Step::Kind::Menu;
  s.text = L"menu " + std::to_wstring(command);
  s.command = command;
  return Add(std::move(s));
}

DialogScript& DialogScript::ExpectMessageBox(int answer, const std::wstring& textPart) {
  Step s;
  s.kind = Step::Kind::MessageBox;
  s.text = L"message box " + AnswerName(answer);
  s.value = answer;
  // For this kind of step, line holds the text to look for in the box, not an action to perform.
  s.line = textPart;
  return Add(std::move(s));
}

DialogScript& DialogScript::Call(std::function<void(CDialog&)> step) {
  Step s;
  s.kind = Step::Kind::Call;
  s.text = L"call";
  s.call = std::move(step);
  return Add(std::move(s));
}

DialogScript& DialogScript::End(int result) {
  Step s;
  s.kind = Step::Kind::End;
  s.text = L"end " + std::to_wstring(result);
  s.value = result;
  return Add(std::move(s));
}

// ------------------------------------------------------------ ScriptedUiDriver

ScriptedUiDriver::ScriptedUiDriver() { SetUiDriver(this); }

ScriptedUiDriver::~ScriptedUiDriver() {
  // A driver installed after this one stays in place; only the driver's own registration is
  // undone.
  if (&UiDriver() == this) SetUiDriver(nullptr);
}

DialogScript& ScriptedUiDriver::ExpectDialog(UINT templateId) {
  auto& queue = scripts_[templateId];
  // Adding to the end of a deque leaves references to its other elements valid, so scripts queued
  // earlier for the same template can still be extended. The reference ends when RunModal moves
  // the script out of the queue.
  queue.emplace_back(templateId);
  return queue.back();
}

void ScriptedUiDriver::ExpectMessageBox(int answer, const std::wstring& textPart) {
  boxAnswers_.push_back(BoxAnswer{answer, textPart});
}

void ScriptedUiDriver::ExpectMenu(UINT command) { menuPicks_.push_back(command); }

std::vector<CWnd*> ScriptedUiDriver::ModelessWindows() const {
  std::vector<CWnd*> out;
  for (HWND h : windows_)
    if (CWnd* w = CWnd::FromHandle(h)) out.push_back(w);
  return out;
}

std::vector<std::wstring> ScriptedUiDriver::Failures() const {
  // Works on a copy: the waiting expectations are added to the result and never stored, so
  // repeated calls do not pile them up, and TakeFailures neither returns nor clears them.
  std::vector<std::wstring> out = failures_;
  for (const auto& [id, queue] : scripts_)
    for (std::size_t k = 0; k < queue.size(); ++k)
      out.push_back(L"dialog " + std::to_wstring(id) + L" was expected but did not open");
  for (const BoxAnswer& b : boxAnswers_)
    out.push_back(L"a message box (" + AnswerName(b.answer) + L") was expected but did not open" +
                  (b.textPart.empty() ? L"" : L": " + wm::Quote(b.textPart)));
  for (UINT m : menuPicks_) out.push_back(L"a menu (pick " + std::to_wstring(m) + L") was expected but did not open");
  return out;
}

std::wstring ScriptedUiDriver::Report() const {
  std::wstring out;
  for (const std::wstring& f : Failures()) out += f + L"\n";
  return out;
}

std::vector<std::wstring> ScriptedUiDriver::TakeFailures() {
  std::vector<std::wstring> out;
  out.swap(failures_);
  return out;
}

// Consumes the next step of the innermost script only if it has the wanted kind. RunModal has
// already moved next_ past the step in progress, so this looks at the one after it. A step of
// another kind stays where it is, and the caller turns to the driver-wide queue.
DialogScript::Step* ScriptedUiDriver::NextStepOf(DialogScript::Step::Kind kind) {
  if (running_.empty()) return nullptr;
  DialogScript* s = running_.back();
  if (s->next_ >= s->steps_.size() || s->steps_[s->next_].kind != kind) return nullptr;
  return &s->steps_[s->next_++];
}

int ScriptedUiDriver::Answer(const BoxAnswer& expected, const std::wstring& text, UINT flags, const std::wstring& where) {
  if (!expected.textPart.empty() && text.find(expected.textPart) == std::wstring::npos)
    failures_.push_back(where + L": the message box says " + wm::Quote(text) + L", not " + wm::Quote(expected.textPart));
  if (!IsMessageBoxAnswer(flags, expected.answer)) {
    failures_.push_back(where + L": the message box " + wm::Quote(text) + L" has no button " + AnswerName(expected.answer));
    return DefaultMessageBoxAnswer(flags);
  }
  return expected.answer;
}

int ScriptedUiDriver::MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) {
  int answer = DefaultMessageBoxAnswer(flags);
  const std::wstring where = running_.empty() ? std::wstring(L"outside a dialog")
                                              : L"dialog " + std::to_wstring(running_.back()->templateId_);
  if (DialogScript::Step* step = NextStepOf(DialogScript::Step::Kind::MessageBox)) {
    answer = Answer(BoxAnswer{step->value, step->line}, text, flags, where);
  } else if (!boxAnswers_.empty()) {
    const BoxAnswer expected = boxAnswers_.front();
    boxAnswers_.pop_front();
    answer = Answer(expected, text, flags, where);
  } else if (!allowUnexpectedBoxes_) {
    failures_.push_back(where + L": an unexpected message box " + wm::Quote(text) + L" (answered " +
                        AnswerName(answer) + L")");
  }
  boxes_.push_back(MessageBoxRecord{text, caption, flags, answer});
  return answer;
}

UINT ScriptedUiDriver::Pick(HMENU menu, UINT command, const std::wstring& where) {
  // A command that cannot be chosen ends as 0, the same result as picking nothing, with the
  // rendered menu in the failure.
  if (IsChoosableMenuCommand(menu, command)) return command;
  std::wstring why = L"is not in the menu";
  for (const MenuLine& line : DescribeMenu(menu))
    if (!line.popup && !line.separator && line.id == command && line.grayed) why = wm::Quote(line.text) + L" is greyed";
  failures_.push_back(where + L": menu item " + std::to_wstring(command) + L" " + why + L"\n" + RenderMenu(menu));
  return 0;
}

UINT ScriptedUiDriver::ChooseMenuItem(HMENU menu, CWnd*) {
  const std::wstring where = running_.empty() ? std::wstring(L"outside a dialog")
                                              : L"dialog " + std::to_wstring(running_.back()->templateId_);
  if (DialogScript::Step* step = NextStepOf(DialogScript::Step::Kind::Menu)) return Pick(menu, step->command, where);
  if (!menuPicks_.empty()) {
    const UINT command = menuPicks_.front();
    menuPicks_.pop_front();
    return Pick(menu, command, where);
  }
  failures_.push_back(where + L": a menu opened, but the script picks nothing in it\n" + RenderMenu(menu));
  return 0;
}

bool ScriptedUiDriver::RunModal(CWnd& window) {
  auto* dialog = dynamic_cast<CDialog*>(&window);
  // A window that is no CDialog gets id 0 for the message and is refused below, even if a script
  // is queued under 0.
  const UINT id = dialog ? dialog->GetTemplateId() : 0;
  auto found = scripts_.find(id);
  if (!dialog || found == scripts_.end() || found->second.empty()) {
    failures_.push_back(L"dialog " + std::to_wstring(id) + L" opened, but no script expects it; it was cancelled\n" +
                        RenderWindow(window));
    return false;
  }
  // Moved out of the queue before any step runs: a nested dialog of the same template then takes
  // the following script, and erasing the emptied map entry cannot touch the one being played.
  DialogScript script = std::move(found->second.front());
  found->second.pop_front();
  if (found->second.empty()) scripts_.erase(found);
  running_.push_back(&script);
  // Pops on every way out, including an exception from a step; otherwise running_ would keep a
  // pointer to a script that has gone out of scope.
  struct Pop {
    std::vector<DialogScript*>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{running_};
  const std::wstring name = L"dialog " + std::to_wstring(id);
  while (script.next_ < script.steps_.size() && window.ContinueModal()) {
    const std::size_t number = script.next_ + 1;
    // next_ advances before the step runs. With Ok followed by ExpectMessageBox, next_ is 1 while
    // Ok runs; the box it opens consumes the second step and makes it 2, so the loop goes on with
    // the third.
    DialogScript::Step& step = script.steps_[script.next_++];
    const std::wstring where = name + L", step " + std::to_wstring(number) + L" (" + step.text + L")";
    PumpUi();
    switch (step.kind) {
      case DialogScript::Step::Kind::Action: {
        const UiActionError error = PerformUiLine(window, step.line);
        if (!error.empty()) {
          failures_.push_back(where + L": " + error + L"\n" + RenderWindow(window));
          return false;
        }
        break;
      }
      case DialogScript::Step::Kind::Menu:
        // A menu step is normally consumed by ChooseMenuItem while the step before it runs.
        // Reaching it here means that step opened no menu; the same holds for message boxes below.
        failures_.push_back(where + L": no menu was open");
        return false;
      case DialogScript::Step::Kind::MessageBox:
        failures_.push_back(where + L": no message box was open");
        return false;
      case DialogScript::Step::Kind::Call:
        step.call(*dialog);
        break;
      case DialogScript::Step::Kind::End:
        dialog->EndDialog(step.value);
        break;
    }
    // Serves work queued by the step before the loop tests whether the dialog is still open, since
    // that work may close it.
    PumpUi();
  }
  // Steps left over after a close are one failure: with five steps and a close in the third, it
  // reports 2 not taken.
  if (!window.ContinueModal() && script.next_ < script.steps_.size())
    failures_.push_back(name + L" closed after step " + std::to_wstring(script.next_) + L"; " +
                        std::to_wstring(script.steps_.size() - script.next_) + L" steps were not taken");
  // Running out of steps while the dialog is still open gives false, as an unscripted dialog does.
  return !window.ContinueModal();
}

void ScriptedUiDriver::WindowShown(CWnd& window) {
  // Keeps the handle rather than the object, and showing a window again does not change its place
  // in the order.
  if (std::find(windows_.begin(), windows_.end(), window.m_hWnd) == windows_.end()) windows_.push_back(window.m_hWnd);
}

void ScriptedUiDriver::WindowDestroyed(CWnd& window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window.m_hWnd), windows_.end());
}

}  // namespace qzplat
