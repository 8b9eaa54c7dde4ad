/*
 * Keeps one process-wide driver pointer: UiDriver returns the installed driver or, while none is
 * set, a built-in one that answers message boxes at once and declines modal loops.
 */
#include "platform/ui_driver/ui_driver.h"

namespace qzplat {
namespace {

class DefaultUiDriver final : public IUiDriver {
 public:
  int MessageBox(const std::wstring&, const std::wstring&, UINT flags) override {
    return DefaultMessageBoxAnswer(flags);
  }
  bool RunModal(CWnd&) override { return false; }
};

DefaultUiDriver& Default() {
  static DefaultUiDriver d;
  return d;
}

IUiDriver* g_driver = nullptr;

}  // namespace

IUiDriver& UiDriver() { return g_driver ? *g_driver : Default(); }
void SetUiDriver(IUiDriver* driver) { g_driver = driver; }

int DefaultMessageBoxAnswer(UINT flags) {
  // The mask drops icon bits, so MB_YESNO | MB_ICONQUESTION still gives IDYES.
  switch (flags & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    default: return IDOK;
  }
}

}  // namespace qzplat
