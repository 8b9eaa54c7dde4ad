// The UI driver of the tests: a script of what the user does in each modal
// dialog, the answers to message boxes and the picks in pop-up menus.
//
//   qzplat::ScriptedUiDriver ui;                      // installs itself
//   ui.ExpectDialog(213).SetText(219, L"abc").Ok()
//                       .ExpectMessageBox(IDOK, L"数字")  // the box that Ok shows
//                       .SetText(219, L"1.5").Ok();
//   ... the code under test runs DoModal ...
//   EXPECT_TRUE(ui.Verify()) << ui.Report();
//
// Scripts are queued per dialog template; a dialog takes the first script
// queued for its id when it opens, also while another dialog's step runs
// (nested dialogs). A step that cannot be done (a hidden or disabled
// control, an unknown item), a dialog that opens unscripted, a message box
// or menu nobody expected, and a script whose dialog never came are all
// failures, each naming the dialog and the step, with the dialog's text.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui_driver/ui_driver.h"
#include "platform/ui_driver/ui_menu_driver.h"

class CDialog;

namespace qzplat {

class DialogScript {
 public:
  explicit DialogScript(UINT templateId) : templateId_(templateId) {}

  // Any action line (docs/ui-driver.md), e.g. L"choose 279 \"柱\"".
  DialogScript& Do(const std::wstring& line);
  DialogScript& Click(int id);
  DialogScript& SetText(int id, const std::wstring& text);
  DialogScript& Check(int id, int state = 1);
  DialogScript& Choose(int id, const std::wstring& item);
  // A tree item by its path ("首层/墙"), or a list row.
  DialogScript& Select(int id, const std::wstring& item);
  // An action of a control that has its own (a grid): "edit", {"0", "2", "2*3"}.
  DialogScript& Act(int id, const std::wstring& verb, const std::vector<std::wstring>& args = {});
  // Enter and Escape, as the user presses them.
  DialogScript& Ok();
  DialogScript& Cancel();
  // The pick in the pop-up menu that the step before opens.
  DialogScript& Menu(UINT command);
  // The answer to the message box that the step before shows; textPart,
  // when given, must be part of its text.
  DialogScript& ExpectMessageBox(int answer, const std::wstring& textPart = L"");
  // A step of the test's own, e.g. to look at the dialog (EXPECT_...).
  DialogScript& Call(std::function<void(CDialog&)> step);
  // Ends the dialog with a result, as its code's EndDialog would.
  DialogScript& End(int result);

  UINT TemplateId() const { return templateId_; }

 private:
  friend class ScriptedUiDriver;
  struct Step {
    enum class Kind { Action, Menu, MessageBox, Call, End } kind = Kind::Action;
    std::wstring text;  // as the step is named in failures
    std::wstring line;
    UINT command = 0;
    int value = 0;
    std::function<void(CDialog&)> call;
  };
  DialogScript& Add(Step step);

  UINT templateId_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

class ScriptedUiDriver : public IUiDriver, public IUiMenuDriver {
 public:
  // Installs itself as the UI driver; the destructor puts the default back.
  ScriptedUiDriver();
  ~ScriptedUiDriver() override;
  ScriptedUiDriver(const ScriptedUiDriver&) = delete;
  ScriptedUiDriver& operator=(const ScriptedUiDriver&) = delete;

  DialogScript& ExpectDialog(UINT templateId);
  // Answers for message boxes and menus that open outside a dialog script.
  void ExpectMessageBox(int answer, const std::wstring& textPart = L"");
  void ExpectMenu(UINT command);
  // Unexpected message boxes get their default answer and no failure.
  void AllowUnexpectedMessageBoxes(bool allow) { allowUnexpectedBoxes_ = allow; }

  struct MessageBoxRecord {
    std::wstring text;
    std::wstring caption;
    UINT flags = 0;
    int answer = 0;
  };
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
  // Modeless windows shown and not destroyed, in the order they came.
  std::vector<CWnd*> ModelessWindows() const;
  // Every failure so far, and every expectation still waiting.
  std::vector<std::wstring> Failures() const;
  std::wstring Report() const;
  bool Verify() const { return Failures().empty(); }
  // The failures so far, forgotten after this call.
  std::vector<std::wstring> TakeFailures();

  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) override;
  bool RunModal(CWnd& dialog) override;
  void WindowShown(CWnd& window) override;
  void WindowDestroyed(CWnd& window) override;
  UINT ChooseMenuItem(HMENU menu, CWnd* owner) override;

 private:
  struct BoxAnswer {
    int answer;
    std::wstring textPart;
  };
  DialogScript::Step* NextStepOf(DialogScript::Step::Kind kind);
  int Answer(const BoxAnswer& expected, const std::wstring& text, UINT flags, const std::wstring& where);
  UINT Pick(HMENU menu, UINT command, const std::wstring& where);

  std::map<UINT, std::deque<DialogScript>> scripts_;
  std::deque<BoxAnswer> boxAnswers_;
  std::deque<UINT> menuPicks_;
  std::vector<DialogScript*> running_;
  std::vector<std::wstring> failures_;
  std::vector<MessageBoxRecord> boxes_;
  std::vector<HWND> windows_;
  bool allowUnexpectedBoxes_ = false;
};

}  // namespace qzplat
