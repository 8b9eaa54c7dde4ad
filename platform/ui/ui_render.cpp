/*
 * Turns live windows and menus into indented text by walking the window manager's records and
 * asking the control objects to describe themselves. RenderWindow writes a heading and the
 * window's own lines, then RenderChildren recurses through the child handles, appending to one
 * shared string. RenderMenu works from the flat list of DescribeMenu instead, and both use
 * StatesText for the bracketed states.
 */
#include "platform/ui/ui_render.h"

#include "platform/mfc/control_util.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/window_manager.h"
#include "platform/ui_driver/ui_menu_driver.h"

namespace qzplat {
namespace {

// An empty list gives no brackets at all; "disabled" and "focus" give " [disabled, focus]" with
// its leading blank.
std::wstring StatesText(const std::vector<std::wstring>& states) {
  if (states.empty()) return {};
  std::wstring out = L" [";
  for (std::size_t i = 0; i < states.size(); ++i) out += (i ? L", " : L"") + states[i];
  return out + L"]";
}

void RenderChildren(HWND parent, int depth, std::wstring& out) {
  wm::WindowRecord* r = wm::Find(parent);
  if (!r) return;
  // A copy, so that the loop stays valid should the record's child list change while a control
  // describes itself.
  const std::vector<HWND> children = r->children;
  const std::wstring indent(static_cast<std::size_t>(depth) * 2, L' ');
  for (HWND c : children) {
    wm::WindowRecord* cr = wm::Find(c);
    if (!cr || !cr->object) continue;
    UiDescription d;
    cr->object->DescribeForUi(d);
    std::vector<std::wstring> states = d.states;
    const bool hidden = !(cr->style & WS_VISIBLE);
    // Both inserts go to the front, so a hidden and disabled control reads [disabled, hidden,
    // ...], with focus last.
    if (hidden) states.insert(states.begin(), L"hidden");
    if (cr->style & WS_DISABLED) states.insert(states.begin(), L"disabled");
    if (::GetFocus() == c) states.push_back(L"focus");
    out += indent + d.kind + L" " + std::to_wstring(cr->id) + L" " + wm::Quote(d.text) + StatesText(states) + L"\n";
    // Leaves out the item lines and the whole subtree, so a shown control inside a hidden page
    // does not appear.
    if (hidden) continue;
    for (const std::wstring& line : d.lines) out += indent + L"    " + line + L"\n";
    if (!cr->children.empty()) RenderChildren(c, depth + 1, out);
  }
}

}  // namespace

std::wstring WindowName(const CWnd& window) {
  if (const auto* dialog = dynamic_cast<const CDialog*>(&window))
    return L"dialog " + std::to_wstring(dialog->GetTemplateId());
  return L"window " + std::to_wstring(::GetDlgCtrlID(window.m_hWnd));
}

std::wstring RenderWindow(const CWnd& window) {
  // Capturing by reference holds because the lambda's result is needed before RenderWindow can
  // return.
  return CallOnUiThread([&] {
    wm::WindowRecord* r = wm::Find(window.m_hWnd);
    if (!r) return WindowName(window) + L" (closed)\n";
    std::vector<std::wstring> states;
    if (const auto* dialog = dynamic_cast<const CDialog*>(&window); dialog && dialog->IsModal()) states.push_back(L"modal");
    if (!(r->style & WS_VISIBLE)) states.push_back(L"hidden");
    if (r->style & WS_DISABLED) states.push_back(L"disabled");
    const SIZE client = wm::ClientSize(window.m_hWnd);
    std::wstring out = WindowName(window) + L" " + wm::Quote(r->text) + L" " + std::to_wstring(client.cx) + L"x" +
                       std::to_wstring(client.cy) + StatesText(states) + L"\n";
    UiDescription own;
    window.DescribeForUi(own);
    for (const std::wstring& line : own.lines) out += L"    " + line + L"\n";
    RenderChildren(window.m_hWnd, 1, out);
    return out;
  });
}

std::wstring RenderMenu(HMENU menu) {
  std::wstring out = L"menu\n";
  for (const MenuLine& line : DescribeMenu(menu)) {
    // Depth 0 is indented by two blanks under the heading, depth 1 by four.
    out += std::wstring(static_cast<std::size_t>(line.depth + 1) * 2, L' ');
    if (line.separator) {
      out += L"----\n";
      continue;
    }
    out += line.popup ? L"popup" : std::to_wstring(line.id);
    out += L" " + wm::Quote(line.text);
    std::vector<std::wstring> states;
    if (line.grayed) states.push_back(L"greyed");
    if (line.checked) states.push_back(L"checked");
    out += StatesText(states) + L"\n";
  }
  return out;
}

}  // namespace qzplat
