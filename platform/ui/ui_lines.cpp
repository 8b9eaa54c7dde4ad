/*
 * Turns an action line such as set 219 "abc" into input for a window or one of its controls. The
 * line is split into words, with a note of which were quoted. After checking that the window
 * exists and takes input, PerformUiWords handles the window's own verbs here and passes other
 * verbs to the control named by the second word. An empty error means the action was carried out;
 * otherwise the text says why it was refused. The quoted flags matter only to "send", where they
 * help to tell a number from text.
 */
#include "platform/ui/ui_lines.h"

#include <cstdint>
#include <cwctype>

#include "platform/mfc/dialog.h"
#include "platform/mfc/window_manager.h"
#include "platform/res/module_resources.h"
#include "platform/res/rc_constants.h"

namespace qzplat {
namespace {

// These verbs act on the window itself, so their second word is never looked up as a control. The
// comparison is case-sensitive.
const wchar_t* const kWindowVerbs[] = {L"ok", L"cancel", L"close", L"key", L"size", L"send"};

bool IsWindowVerb(const std::wstring& verb) {
  for (const wchar_t* v : kWindowVerbs)
    if (verb == v) return true;
  return false;
}

bool ParseInt(const std::wstring& s, long long& v) {
  // Twelve characters at most keep the sum far below the limit of long long, so the loop needs no
  // overflow check. A refused word such as "12x" can still leave a partial value in v, so v counts
  // only on success.
  if (s.empty() || s.size() > 12) return false;
  std::size_t i = s[0] == L'-' ? 1 : 0;
  if (i >= s.size()) return false;
  v = 0;
  for (; i < s.size(); ++i) {
    if (!std::iswdigit(static_cast<wint_t>(s[i]))) return false;
    v = v * 10 + (s[i] - L'0');
  }
  if (s[0] == L'-') v = -v;
  return true;
}

// A message number: decimal, or WM_USER with an optional +offset.
bool ParseMessage(const std::wstring& word, UINT& message) {
  long long v = 0;
  if (ParseInt(word, v)) {
    if (v < 0 || v > 0xFFFF) return false;
    message = static_cast<UINT>(v);
    return true;
  }
  const std::wstring user = L"WM_USER";
  if (word.compare(0, user.size(), user) != 0) return false;
  if (word.size() == user.size()) {
    message = WM_USER;
    return true;
  }
  // The largest offset, 0x7BFF, added to WM_USER (0x400) gives 0x7FFF, the end of the range for
  // private window messages. "WM_USER+5" becomes 0x405.
  if (word[user.size()] != L'+' || !ParseInt(word.substr(user.size() + 1), v) || v < 0 || v > 0x7BFF) return false;
  message = WM_USER + static_cast<UINT>(v);
  return true;
}

// send <message> [wParam [lParam]]: a number as it is; a quoted word, or
// one that is no number, as a pointer to its text, valid during the call.
UiActionError SendAction(CWnd& window, const std::vector<std::wstring>& words, const std::vector<bool>& quoted) {
  UINT message = 0;
  if (words.size() < 2 || words.size() > 4 || !ParseMessage(words[1], message))
    return L"\"send\" 需要一个消息 (数字或 WM_USER+n) 和至多两个参数";
  std::intptr_t params[2] = {0, 0};
  for (std::size_t i = 2; i < words.size(); ++i) {
    long long v = 0;
    // The flags may be shorter than the words, or empty when the caller has none; a word without a
    // flag counts as unquoted, so "5" is then passed as the number 5.
    const bool text = (i < quoted.size() && quoted[i]) || !ParseInt(words[i], v);
    params[i - 2] = text ? reinterpret_cast<std::intptr_t>(words[i].c_str()) : static_cast<std::intptr_t>(v);
  }
  window.SendMessage(message, static_cast<WPARAM>(params[0]), static_cast<LPARAM>(params[1]));
  return {};
}

UiActionError WindowAction(CWnd& window, const std::vector<std::wstring>& words, const std::vector<bool>& quoted) {
  const std::wstring& verb = words[0];
  if (verb == L"send") return SendAction(window, words, quoted);
  HWND h = window.m_hWnd;
  if (verb == L"ok" || verb == L"cancel") {
    if (words.size() != 1) return L"\"" + verb + L"\" 不带参数";
    // Enter or Escape, where the focus is (or on the window itself).
    HWND focus = ::GetFocus();
    // Focus in another window is ignored, so the key cannot land outside the window this line is
    // meant for.
    HWND target = focus && (focus == h || ::IsChild(h, focus)) ? focus : h;
    DeliverInput(target, WM_KEYDOWN, verb == L"ok" ? VK_RETURN : VK_ESCAPE, 1);
    // The key-down may already have closed and destroyed the target, as Enter on a default button
    // does, so the key-up is sent only if it still exists.
    if (::IsWindow(target)) DeliverInput(target, WM_KEYUP, verb == L"ok" ? VK_RETURN : VK_ESCAPE, 1);
    return {};
  }
  if (verb == L"close") {
    if (words.size() != 1) return L"\"close\" 不带参数";
    // A user could not close a window without a system menu this way, so the line is refused
    // instead of sending WM_CLOSE regardless.
    if (!(window.GetStyle() & WS_SYSMENU)) return L"该窗口没有关闭框";
    window.SendMessage(WM_CLOSE);
    return {};
  }
  if (verb == L"key") {
    if (words.size() != 2) return L"\"key\" 需要一个键";
    HWND focus = ::GetFocus();
    CWnd* target = focus && (focus == h || ::IsChild(h, focus)) ? CWnd::FromHandle(focus) : &window;
    return target->PerformUiAction(UiAction{L"key", {words[1]}});
  }
  // size <width> <height>
  long long w = 0, ht = 0;
  // The last window verb needs no test of its own. The bounds also ensure that both values fit the
  // int casts below.
  if (words.size() != 3 || !ParseInt(words[1], w) || !ParseInt(words[2], ht) || w < 0 || ht < 0 || w > 10000 || ht > 10000)
    return L"\"size\" 需要以像素计的宽度和高度";
  window.SetWindowPos(nullptr, 0, 0, static_cast<int>(w), static_cast<int>(ht), SWP_NOMOVE | SWP_NOZORDER);
  return {};
}

}  // namespace

bool SplitUiLine(const std::wstring& line, std::vector<std::wstring>& words, std::wstring& error) {
  std::vector<bool> quoted;
  return SplitUiLineQuoted(line, words, quoted, error);
}

// Splits at blanks, tabs and carriage returns, keeping words and quoted the same length. For set
// 219 "a b" the words are set, 219 and a b, with only the last flag true. A pair of quotes with
// nothing inside gives an empty word, which is how a text is cleared. A quote inside an unquoted
// word is an ordinary character. On failure the words read so far remain in the output.
bool SplitUiLineQuoted(const std::wstring& line, std::vector<std::wstring>& words, std::vector<bool>& quoted,
                       std::wstring& error) {
  words.clear();
  quoted.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const wchar_t c = line[i];
    if (c == L' ' || c == L'\t' || c == L'\r') {
      ++i;
      continue;
    }
    std::wstring word;
    if (c == L'"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const wchar_t d = line[i++];
        if (d == L'"') {
          closed = true;
          break;
        }
        if (d != L'\\') {
          word += d;
          continue;
        }
        // A backslash at the very end of the line leaves closed false and is reported as an
        // unclosed quote.
        if (i >= line.size()) break;
        const wchar_t e = line[i++];
        switch (e) {
          case L'"': word += L'"'; break;
          case L'\\': word += L'\\'; break;
          case L'n': word += L'\n'; break;
          case L't': word += L'\t'; break;
          default:
            error = std::wstring(L"未知的转义 \\") + e;
            return false;
        }
      }
      if (!closed) {
        error = L"引号没有闭合";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != L' ' && line[i] != L'\t' && line[i] != L'\r') word += line[i++];
    }
    words.push_back(std::move(word));
    quoted.push_back(c == L'"');
  }
  return true;
}

CWnd* FindUiControl(CWnd& window, const std::wstring& word, std::wstring& error) {
  long long id = 0;
  if (!ParseInt(word, id)) {
    // A name of the module's resource header, or a standard id (IDOK...).
    std::optional<int> value;
    HINSTANCE instance = nullptr;
    // Names resolve against the resources of the module that the window belongs to, so the same
    // name can mean different ids in different modules. The built-in names are tried only when
    // that module defines none.
    if (auto* r = wm::Find(window.m_hWnd)) instance = r->instance;
    if (const res::ResourceSet* set = res::ResourcesOf(instance)) value = set->Symbol(word);
    if (!value)
      if (auto builtin = res::BuiltinSymbol(word)) value = static_cast<int>(*builtin);
    if (!value) {
      error = L"\"" + word + L"\" 不是控件的 id";
      return nullptr;
    }
    id = *value;
  }
  CWnd* control = window.FindDescendant(static_cast<int>(id));
  if (!control) {
    error = L"没有控件 " + word;
    return nullptr;
  }
  return control;
}

UiActionError PerformUiWords(CWnd& window, const std::vector<std::wstring>& words) {
  return PerformUiWords(window, words, {});
}

UiActionError PerformUiWords(CWnd& window, const std::vector<std::wstring>& words, const std::vector<bool>& quoted) {
  if (words.empty()) return L"动作为空";
  if (!::IsWindow(window.m_hWnd)) return L"窗口已关闭";
  std::wstring why;
  // The window is checked before its controls, so a window that is blocked refuses every verb,
  // whatever the state of the control.
  if (!wm::CanTakeInput(window.m_hWnd, why)) return L"窗口不接受输入: " + why;
  if (IsWindowVerb(words[0])) return WindowAction(window, words, quoted);
  if (words.size() < 2) return L"\"" + words[0] + L"\" 需要指明控件";
  std::wstring error;
  CWnd* control = FindUiControl(window, words[1], error);
  if (!control) return error;
  // The control needs its own check, because it can refuse input while its window accepts it.
  if (!wm::CanTakeInput(control->m_hWnd, why)) return L"控件 " + words[1] + L" 不接受输入: " + why;
  // The verb and the control's id are dropped; the control sees only the arguments. The size check
  // above guarantees that begin() + 2 is within the list.
  UiAction action{words[0], std::vector<std::wstring>(words.begin() + 2, words.end())};
  return control->PerformUiAction(action);
}

UiActionError PerformUiLine(CWnd& window, const std::wstring& line) {
  std::vector<std::wstring> words;
  std::vector<bool> quoted;
  std::wstring error;
  if (!SplitUiLineQuoted(line, words, quoted, error)) return error;
  return PerformUiWords(window, words, quoted);
}

}  // namespace qzplat
