#include "platform/ui/message_box_answers.h"

#include <algorithm>
#include <cwctype>

namespace qzplat {
namespace {
const struct {
  int answer;
  const wchar_t* name;
} kNames[] = {{IDOK, L"ok"},     {IDCANCEL, L"cancel"}, {IDABORT, L"abort"}, {IDRETRY, L"retry"},
              {IDIGNORE, L"ignore"}, {IDYES, L"yes"},   {IDNO, L"no"}};
}  // namespace

std::vector<int> MessageBoxAnswers(UINT flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case 0x2: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case 0x5: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

bool IsMessageBoxAnswer(UINT flags, int answer) {
  const std::vector<int> all = MessageBoxAnswers(flags);
  return std::find(all.begin(), all.end(), answer) != all.end();
}

std::wstring AnswerName(int answer) {
  for (const auto& n : kNames)
    if (n.answer == answer) return n.name;
  return std::to_wstring(answer);
}

int ParseAnswer(const std::wstring& word) {
  std::wstring w;
  for (wchar_t c : word) w += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  for (const auto& n : kNames)
    if (w == n.name) return n.answer;
  if (w.size() == 1 && w[0] >= L'1' && w[0] <= L'7') return w[0] - L'0';
  return 0;
}

}  // namespace qzplat
