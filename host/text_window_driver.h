// The host's window driver: shows each modal dialog and modeless window as
// text and takes a user's actions on it, typed at the terminal or read from
// the host's script (syntax in docs/ui-driver.md).
//
// While a modal dialog runs, each line is an action on it ("click 1",
// "set 219 1.5", "show", "help"); the dialog ends when its code ends it, or
// is cancelled at the end of the input. Modeless windows stay open between
// commands: a line "@<id> <action>" acts on the one with that id (a
// dialog's template id), "@<id> show" shows it and "@" lists them. A pop-up
// menu is shown with its items and the next line picks one by id or text;
// an empty line, "cancel" or the end of the input dismisses it. Message
// boxes stay with the host's UI driver.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui_driver/ui_driver.h"
#include "platform/ui_driver/ui_menu_driver.h"

namespace qzhost {

class TextWindowDriver final : public qzplat::IUiDriver, public qzplat::IUiMenuDriver {
 public:
  using ReadLine = std::function<std::optional<std::wstring>(const std::wstring& prompt)>;
  using Print = std::function<void(const std::wstring& text)>;

  // Reads and prints through the host's console.
  TextWindowDriver();
  TextWindowDriver(ReadLine read, Print print);
  ~TextWindowDriver() override;
  TextWindowDriver(const TextWindowDriver&) = delete;
  TextWindowDriver& operator=(const TextWindowDriver&) = delete;

  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) override;
  bool RunModal(CWnd& dialog) override;
  void WindowShown(CWnd& window) override;
  void WindowDestroyed(CWnd& window) override;
  bool HandleCommandLine(const std::wstring& line) override;
  UINT ChooseMenuItem(HMENU menu, CWnd* owner) override;

 private:
  CWnd* FindWindow(const std::wstring& name) const;
  void Help();

  ReadLine read_;
  Print print_;
  std::vector<HWND> windows_;
};

}  // namespace qzhost
