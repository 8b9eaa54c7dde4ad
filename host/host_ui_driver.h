// The host's one UI driver. Message boxes are asked on the command line
// (host/message_box_prompt.h): a script answers one with a line
// "msgbox <word>" right after the line that opened it, a user at a
// terminal types the word (Enter takes the default shown); a line that is
// no answer of the box is refused and the next one read, and the end of
// the input leaves a question unanswered and stops the host. Modal
// dialogs, modeless windows and the lines addressed to them go to the
// window driver when there is one (see window_driver_hook.h); without one
// a modal dialog is cancelled with a note.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ui_driver/ui_driver.h"

namespace qzhost {

class HostUiDriver final : public qzplat::IUiDriver {
 public:
  using Unanswered = std::function<void(const std::wstring& text, UINT flags)>;

  // windows: the driver of the window part, or null. unanswered: called when
  // the input ends while a question waits (default: the host stops); it must
  // not return.
  explicit HostUiDriver(std::unique_ptr<qzplat::IUiDriver> windows, Unanswered unanswered = {});

  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) override;
  bool RunModal(CWnd& dialog) override;
  void WindowShown(CWnd& window) override;
  void WindowDestroyed(CWnd& window) override;
  bool HandleCommandLine(const std::wstring& line) override;

 private:
  std::unique_ptr<qzplat::IUiDriver> windows_;
  Unanswered unanswered_;
};

}  // namespace qzhost
