/*
 * Maps the flags of a message box to its buttons, and a line of input to one of them. The default
 * button, the test for a question, the offered text and the check of an answer all derive from the
 * one button list, so they cannot disagree about a box. Parsing knows the names of all buttons;
 * matching then refuses those that the box at hand lacks.
 */
#include "platform/ui/message_box_answers.h"

#include <algorithm>
#include <cwctype>
#include <sstream>

namespace qzplat {
namespace {

const struct {
  int answer;
  const wchar_t* name;
} kNames[] = {{IDOK, L"ok"},     {IDCANCEL, L"cancel"}, {IDABORT, L"abort"}, {IDRETRY, L"retry"},
              {IDIGNORE, L"ignore"}, {IDYES, L"yes"},   {IDNO, L"no"}};

constexpr UINT kAbortRetryIgnore = 0x2;
constexpr UINT kRetryCancel = 0x5;
constexpr UINT kDefaultButtonMask = 0xF00;
constexpr const wchar_t* kScriptPrefix = L"msgbox";

std::wstring Lower(const std::wstring& s) {
  std::wstring r;
  for (wchar_t c : s) r += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return r;
}

std::vector<std::wstring> Words(const std::wstring& line) {
  std::wistringstream in(line);
  std::vector<std::wstring> words;
  std::wstring w;
  while (in >> w) words.push_back(w);
  return words;
}

}  // namespace

std::vector<int> MessageBoxAnswers(UINT flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case kAbortRetryIgnore: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case kRetryCancel: return {IDRETRY, IDCANCEL};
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
  const std::wstring w = Lower(word);
  for (const auto& n : kNames)
    if (w == n.name) return n.answer;
  return 0;
}

int DefaultButtonOf(UINT flags) {
  const std::vector<int> buttons = MessageBoxAnswers(flags);
  // These bits hold a zero-based index: MB_YESNO with 0x100 gives 1, so IDNO. An index past the
  // last button, such as 2 on a yes/no box, falls back to the first.
  const std::size_t index = (flags & kDefaultButtonMask) >> 8;
  return buttons[index < buttons.size() ? index : 0];
}

bool IsQuestion(UINT flags) { return MessageBoxAnswers(flags).size() > 1; }

MessageBoxReply MatchMessageBoxLine(UINT flags, const std::wstring* line, AnswerForm form) {
  using Kind = MessageBoxReply::Kind;
  // Reported even for a box with one button; whether the end of the input then counts as an answer
  // is the caller's decision.
  if (!line) return {Kind::EndOfInput, 0};
  std::vector<std::wstring> words = Words(*line);
  if (words.empty()) return form == AnswerForm::Typed ? MessageBoxReply{Kind::Answer, DefaultButtonOf(flags)}
                                                      : MessageBoxReply{Kind::Refused, 0};
  const bool prefixed = Lower(words.front()) == kScriptPrefix;
  if (prefixed) words.erase(words.begin());
  else if (form == AnswerForm::Script) return {Kind::Refused, 0};
  // Counted after the prefix is removed, so a lone "msgbox" is refused in both forms; it does not
  // take the default button as an empty typed line does.
  if (words.size() != 1) return {Kind::Refused, 0};
  const int answer = ParseAnswer(words.front());
  if (answer == 0 || !IsMessageBoxAnswer(flags, answer)) return {Kind::Refused, 0};
  return {Kind::Answer, answer};
}

bool IsMessageBoxAnswerLine(const std::wstring& line) {
  const std::vector<std::wstring> words = Words(line);
  return !words.empty() && Lower(words.front()) == kScriptPrefix;
}

std::wstring OfferedAnswers(UINT flags, AnswerForm form) {
  std::wstring out;
  for (int a : MessageBoxAnswers(flags)) {
    if (!out.empty()) out += form == AnswerForm::Script ? L" / " : L"/";
    out += (form == AnswerForm::Script ? std::wstring(kScriptPrefix) + L" " : L"") + AnswerName(a);
  }
  return out;
}

}  // namespace qzplat
