// The one interface through which modal dialogs, message boxes and modeless
// windows meet a user: a scripted driver in tests, a text driver in qzhost.
#pragma once
#include <string>

#include "platform/win/windef.h"

class CWnd;

namespace qzplat {

class IUiDriver {
 public:
  virtual ~IUiDriver() = default;

  // Shows a message box; returns the button pressed (IDOK, IDYES, IDNO ...).
  virtual int MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) = 0;

  // Runs the modal loop of a dialog that is created and shown: the driver
  // acts on its controls until the dialog ends itself (EndDialog).
  // Returns false when the driver has nothing more to do with it (end of
  // script); the dialog is then cancelled.
  virtual bool RunModal(CWnd& dialog) = 0;

  // A modeless window appeared or went away; the driver may list it.
  virtual void WindowShown(CWnd& window) {}
  virtual void WindowDestroyed(CWnd& window) {}

  // Between commands the host offers each typed line to the driver first, so
  // that a line addressed to a modeless window acts on it; true when taken.
  virtual bool HandleCommandLine(const std::wstring& line) { return false; }
};

// The driver in force; a default one answers message boxes with their
// default button and cancels modal dialogs.
IUiDriver& UiDriver();
// Installs a driver (not owned); nullptr restores the default.
void SetUiDriver(IUiDriver* driver);

// The default button of a message box of these flags (IDOK, IDYES ...).
int DefaultMessageBoxAnswer(UINT flags);

}  // namespace qzplat
