/*
 * Keeps up to four controls in a button cell, changes their state on clicks and renders them as
 * text. The kind of a button and its checked bit share one state word, so code that asks for the
 * kind masks the state first. Slots are filled by index and may have gaps.
 */
#include "suite/qztreegrid/GridBtnCell.h"

IMPLEMENT_DYNCREATE(CGridBtnCellBase, CGridCell)
IMPLEMENT_DYNCREATE(CGridBtnCell, CGridBtnCellBase)

namespace {

using qztreegrid::kDfcsButton3State;
using qztreegrid::kDfcsButtonKindMask;
using qztreegrid::kDfcsButtonRadio;

// DFCS_BUTTONCHECK is 0, so a state with no kind bits counts as a check box. The mask drops
// DFCS_CHECKED (0x0400), so a ticked box is still recognised.
bool IsCheckKind(UINT state) {
  const UINT kind = state & kDfcsButtonKindMask;
  return kind == DFCS_BUTTONCHECK || kind == kDfcsButton3State;
}

}  // namespace

// Replaces whatever the slot held, including a tick the user had set.
BOOL CGridBtnCellBase::SetupBtns(int index, UINT type, UINT state, int alignment, int width, BOOL inactive,
                                 const wchar_t* text) {
  if (index < 0 || index >= kMaxControls) return FALSE;
  Control& c = controls_[static_cast<std::size_t>(index)];
  c.used = true;
  c.type = type;
  c.state = state;
  c.alignment = alignment;
  c.width = width < 0 ? 0 : width;
  c.inactive = inactive != FALSE;
  c.text = text ? text : L"";
  return TRUE;
}

// Counts used slots, which is not a bound for indexes: with only slots 0 and 2 set up it returns
// 2.
int CGridBtnCellBase::GetControlCount() const {
  int n = 0;
  for (const auto& c : controls_) n += c.used ? 1 : 0;
  return n;
}

bool CGridBtnCellBase::IsControl(int index) const {
  return index >= 0 && index < kMaxControls && controls_[static_cast<std::size_t>(index)].used;
}

UINT CGridBtnCellBase::GetDrawCtlType(int index) const {
  return IsControl(index) ? controls_[static_cast<std::size_t>(index)].type : 0;
}

// The 0 for an unused slot looks the same as an unticked check box; IsControl tells them apart.
UINT CGridBtnCellBase::GetDrawCtlState(int index) const {
  return IsControl(index) ? controls_[static_cast<std::size_t>(index)].state : 0;
}

// Replaces the whole word, so the caller must pass the kind bits along with the checked bit.
void CGridBtnCellBase::SetDrawCtlState(int index, UINT state) {
  if (IsControl(index)) controls_[static_cast<std::size_t>(index)].state = state;
}

CString CGridBtnCellBase::GetDrawCtlText(int index) const {
  return IsControl(index) ? controls_[static_cast<std::size_t>(index)].text : CString();
}

bool CGridBtnCellBase::ClickControl(int index) {
  if (!IsControl(index)) return false;
  Control& c = controls_[static_cast<std::size_t>(index)];
  // Either the set-up flag or the state bit is enough to make a control ignore clicks.
  if (c.inactive || (c.state & DFCS_INACTIVE) || c.type != DFC_BUTTON) return false;
  const UINT kind = c.state & kDfcsButtonKindMask;
  if (IsCheckKind(c.state)) {
    c.state ^= DFCS_CHECKED;
    return true;
  }
  if (kind == kDfcsButtonRadio) {
    // A click never clears a checked radio button, so nothing changed.
    if (c.state & DFCS_CHECKED) return false;
    c.state |= DFCS_CHECKED;
    return true;
  }
  return false;  // a push button only reports the click
}

// Controls come in slot order, each followed by a space, then the cell's text: a ticked box before
// "Paid" reads "[x] Paid".
CString CGridBtnCellBase::GetDisplayText() const {
  CString out;
  for (const auto& c : controls_) {
    if (!c.used) continue;
    const UINT kind = c.state & kDfcsButtonKindMask;
    const bool on = (c.state & DFCS_CHECKED) != 0;
    if (IsCheckKind(c.state))
      out += on ? L"[x]" : L"[ ]";
    else if (kind == kDfcsButtonRadio)
      out += on ? L"(*)" : L"( )";
    else
      out += L"[" + c.text + L"]";
    out += L' ';
  }
  return out + GetText();
}

