#include "platform/mfc/control_util.h"

#include <cwctype>

namespace qzplat::wm {
namespace {
std::wstring Trimmed(const std::wstring& s) {
  const auto b = s.find_first_not_of(L" \t");
  if (b == std::wstring::npos) return {};
  return s.substr(b, s.find_last_not_of(L" \t") - b + 1);
}
}  // namespace

bool ParseIndex(const std::wstring& arg, int& index) {
  std::size_t i = arg.size() > 0 && arg[0] == L'#' ? 1 : 0;
  if (i >= arg.size() || arg.size() - i > 9) return false;
  int v = 0;
  for (; i < arg.size(); ++i) {
    if (!std::iswdigit(static_cast<wint_t>(arg[i]))) return false;
    v = v * 10 + (arg[i] - L'0');
  }
  index = v;
  return true;
}

bool ParseCheckState(const std::wstring& arg, int& state) {
  if (arg == L"1" || arg == L"on" || arg == L"checked") state = 1;
  else if (arg == L"0" || arg == L"off" || arg == L"unchecked") state = 0;
  else if (arg == L"2" || arg == L"indeterminate") state = 2;
  else return false;
  return true;
}

std::wstring Quote(const std::wstring& text) {
  std::wstring out = L"\"";
  for (wchar_t c : text) {
    switch (c) {
      case L'"': out += L"\\\""; break;
      case L'\\': out += L"\\\\"; break;
      case L'\n': out += L"\\n"; break;
      case L'\r': out += L"\\r"; break;
      case L'\t': out += L"\\t"; break;
      default: out += c;
    }
  }
  return out + L"\"";
}

int FindByIndexOrText(const std::vector<std::wstring>& texts, const std::wstring& arg) {
  int index = 0;
  const bool isIndex = ParseIndex(arg, index);
  if (!arg.empty() && arg[0] == L'#') return isIndex && index < static_cast<int>(texts.size()) ? index : -1;
  const std::wstring want = Trimmed(arg);
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (Trimmed(texts[i]) == want) return static_cast<int>(i);
  return isIndex && index < static_cast<int>(texts.size()) ? index : -1;
}

std::vector<std::wstring> SplitItemPath(const std::wstring& path) {
  std::vector<std::wstring> parts(1);
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == L'\\' && i + 1 < path.size() && path[i + 1] == L'/') {
      parts.back() += L'/';
      ++i;
    } else if (path[i] == L'/') {
      parts.emplace_back();
    } else {
      parts.back() += path[i];
    }
  }
  return parts;
}

std::vector<HWND> Siblings(HWND hwnd) {
  WindowRecord* r = Find(hwnd);
  if (!r) return {};
  WindowRecord* p = Find(r->parent);
  return p ? p->children : std::vector<HWND>{hwnd};
}

}  // namespace qzplat::wm
