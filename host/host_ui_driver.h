// The host's one UI driver. Message boxes go into the transcript with their
// caption, style, text and answer; a script answers one with a line
// "msgbox <word>" right after the line that opened it, else the box takes
// its default button; at a terminal the user is asked. Modal dialogs,
// modeless windows and the lines addressed to them go to the window driver
// when there is one (see window_driver_hook.h); without one a modal dialog
// is cancelled with a note.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/ui_driver/ui_driver.h"

namespace qzhost {

class HostUiDriver final : public qzplat::IUiDriver {
 public:
  // windows: the driver of the window part, or null.
  explicit HostUiDriver(std::unique_ptr<qzplat::IUiDriver> windows);

  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) override;
  bool RunModal(CWnd& dialog) override;
  void WindowShown(CWnd& window) override;
  void WindowDestroyed(CWnd& window) override;
  bool HandleCommandLine(const std::wstring& line) override;

 private:
  // The word of a "msgbox <word>" line, or nothing when the line is none.
  static std::optional<std::wstring> AnswerWord(const std::wstring& line);
  std::unique_ptr<qzplat::IUiDriver> windows_;
};

}  // namespace qzhost
