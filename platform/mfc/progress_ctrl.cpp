/*
 * Implements the progress bar as a core that holds the state and a CProgressCtrl wrapper that only
 * sends it messages. Each wrapper method packs its arguments into a PBM_ message, DefProc changes
 * or reads the range, position and step, and the old or current value travels back as the result.
 * The position is kept within the range after every change of either.
 */
#include "platform/mfc/progress_ctrl.h"

#include <algorithm>

#include "platform/win/commctrl.h"
#include "platform/mfc/window_class.h"
#include "platform/mfc/window_manager.h"

namespace qzplat::wm {
namespace {

class ProgressCore final : public WindowCore {
 public:
  const wchar_t* Kind() const override { return L"progress"; }

  bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    // Moves the position and returns the former one. The min and max let a range given in reverse
    // order work too, since std::clamp requires its lower bound first.
    auto set = [&](int pos) {
      const int old = pos_;
      pos_ = std::clamp(pos, std::min(low_, high_), std::max(low_, high_));
      if (pos_ != old) ::InvalidateRect(h, nullptr, TRUE);
      return old;
    };
    switch (message) {
      case PBM_SETRANGE: {
        const LRESULT old = MAKELONG(static_cast<UINT>(low_), static_cast<UINT>(high_));
        // The cast to short restores the sign: a lower limit of -5 arrives as 0xFFFB and becomes
        // -5 again.
        low_ = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        high_ = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        set(pos_);
        result = old;
        return true;
      }
      case PBM_SETRANGE32: {
        // The old limits are packed into 16 bits each, so this result cannot carry larger ones;
        // PBM_GETRANGE gives them in full.
        const LRESULT old = MAKELONG(static_cast<UINT>(low_), static_cast<UINT>(high_));
        low_ = static_cast<int>(wParam);
        high_ = static_cast<int>(lParam);
        set(pos_);
        result = old;
        return true;
      }
      case PBM_GETRANGE: {
        // The structure is optional; without it the caller still gets one limit as the result,
        // chosen by wParam.
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) {
          range->iLow = low_;
          range->iHigh = high_;
        }
        result = wParam ? low_ : high_;
        return true;
      }
      case PBM_SETPOS: result = set(static_cast<int>(wParam)); return true;
      case PBM_DELTAPOS: result = set(pos_ + static_cast<int>(wParam)); return true;
      case PBM_GETPOS: result = pos_; return true;
      // The old step must be read into the result before it is overwritten.
      case PBM_SETSTEP: result = step_; step_ = static_cast<int>(wParam); return true;
      case PBM_STEPIT: {
        const int old = pos_;
        int next = pos_ + step_;
        // With range 0..100, position 95 and step 10, next is 105 and becomes 0 + (105 - 100) = 5.
        if (next > std::max(low_, high_)) next = std::min(low_, high_) + (next - std::max(low_, high_));  // wraps, as on the target
        // A negative step does not wrap but stops at the lower limit; a step longer than the whole
        // range is held at the upper one.
        pos_ = std::clamp(next, std::min(low_, high_), std::max(low_, high_));
        result = old;
        return true;
      }
      case PBM_SETBARCOLOR: result = static_cast<LRESULT>(bar_); bar_ = static_cast<COLORREF>(lParam); return true;
      case PBM_SETBKCOLOR: result = static_cast<LRESULT>(bk_); bk_ = static_cast<COLORREF>(lParam); return true;
      default: return false;
    }
  }

  void Describe(HWND, UiDescription& out) const override {
    out.states.push_back(L"position " + std::to_wstring(pos_) + L" of " + std::to_wstring(low_) + L".." +
                         std::to_wstring(high_));
  }

 private:
  int low_ = 0, high_ = 100, pos_ = 0, step_ = 10;
  COLORREF bar_ = 0xFF000000, bk_ = 0xFF000000;  // the default colours
};

// Registers two factories for the class name: one for the core behind a window, one for the
// wrapper object.
const SystemClassRegistration g_progressClass(
    L"msctls_progress32", [] { return std::make_unique<ProgressCore>(); }, [] { return new CProgressCtrl; });

}  // namespace
}  // namespace qzplat::wm

IMPLEMENT_DYNCREATE(CProgressCtrl, CWnd)

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"msctls_progress32", nullptr, style, rect, parent, id);
}

void CProgressCtrl::SetRange(short lower, short upper) {
  // The masks keep a negative limit's sign bits from spilling over the other half of the
  // parameter.
  SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<UINT>(lower) & 0xFFFF, static_cast<UINT>(upper) & 0xFFFF));
}
void CProgressCtrl::SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
void CProgressCtrl::GetRange(int& lower, int& upper) const {
  PBRANGE range;
  SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  lower = range.iLow;
  upper = range.iHigh;
}
int CProgressCtrl::GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
int CProgressCtrl::SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos))); }
int CProgressCtrl::OffsetPos(int delta) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(delta))); }
int CProgressCtrl::SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step))); }
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
COLORREF CProgressCtrl::SetBarColor(COLORREF colour) { return static_cast<COLORREF>(SendMessage(PBM_SETBARCOLOR, 0, colour)); }
COLORREF CProgressCtrl::SetBkColor(COLORREF colour) { return static_cast<COLORREF>(SendMessage(PBM_SETBKCOLOR, 0, colour)); }
