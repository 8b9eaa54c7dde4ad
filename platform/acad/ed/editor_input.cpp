#include "platform/acad/ed/editor_input.h"

#include <functional>
#include <optional>
#include <string>

#include "platform/acad/ed/input_parse.h"
#include "platform/acad/ed/keywords.h"
#include "platform/acad/ed/system_variables.h"
#include "platform/acad/host_console.h"

namespace qzplat {
namespace {

// acedInitGet's settings for the next prompt, and the last keyword taken.
struct InputState {
  int flags = 0;
  KeywordList keywords;
  std::wstring lastKeyword;
};

InputState& State() {
  static InputState s;
  return s;
}

enum class Outcome { Value, Keyword, Empty, Cancel };

// What a value parser says of an answer: a value, or the note to refuse it with.
using ValueCheck = std::function<std::optional<std::wstring>(const std::wstring& answer)>;

// The common prompt loop. check returns nothing when the answer is a value,
// else the note of refusal.
Outcome Ask(const wchar_t* prompt, const ValueCheck& check, std::wstring& answerOut, bool keywordsOnly = false) {
  const int flags = State().flags;
  const KeywordList keywords = State().keywords;
  State().flags = 0;
  State().keywords = KeywordList();
  HostConsole& console = HostConsole::Instance();
  for (;;) {
    const auto line = console.Prompt(prompt ? prompt : L"");
    if (!line || TrimAnswer(*line) == kCancelAnswer) {
      console.Print(L"\n*取消*");
      return Outcome::Cancel;
    }
    const std::wstring answer = TrimAnswer(*line);
    if (answer.empty()) {
      if (!(flags & RSG_NONULL)) return Outcome::Empty;
      console.Print(L"\n需要输入一个值。");
      continue;
    }
    if (const auto kw = keywords.Match(answer)) {
      State().lastKeyword = *kw;
      answerOut = *kw;
      return Outcome::Keyword;
    }
    const auto refusal = check(answer);
    if (!refusal) {
      answerOut = answer;
      return Outcome::Value;
    }
    if (flags & RSG_OTHER) {
      State().lastKeyword = answer;
      answerOut = answer;
      return Outcome::Keyword;
    }
    // The refusal lists the keywords, so that a mistyped one is seen for what it is.
    const bool offerKeywords = !keywords.Empty() && !keywordsOnly;
    console.Print(L"\n" + *refusal + (offerKeywords ? L"或选项关键字" : L"") + L"。" +
                  (keywords.Empty() ? L"" : L"可输入的关键字: " + keywords.Shown()));
  }
}

int ResultOf(Outcome o) {
  switch (o) {
    case Outcome::Value: return RTNORM;
    case Outcome::Keyword: return RTKWORD;
    case Outcome::Empty: return RTNONE;
    default: return RTCAN;
  }
}

// Checks a number against the flags of acedInitGet.
std::optional<std::wstring> CheckSign(double v, int flags) {
  if ((flags & RSG_NOZERO) && v == 0) return std::wstring(L"需要非零值");
  if ((flags & RSG_NONEG) && v < 0) return std::wstring(L"需要正值");
  return std::nullopt;
}

void CopyText(const std::wstring& text, ACHAR* out, std::size_t bufLen) {
  const std::size_t n = text.size() < bufLen - 1 ? text.size() : bufLen - 1;
  text.copy(out, n);
  out[n] = L'\0';
}

}  // namespace
}  // namespace qzplat

using namespace qzplat;

int acedInitGet(int val, const ACHAR* kwl) {
  State().flags = val;
  State().keywords = KeywordList(kwl);
  return RTNORM;
}

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result) {
  if (!result) return RTERROR;
  double base[3] = {0, 0, 0};
  if (pt) {
    for (int i = 0; i < 3; ++i) base[i] = pt[i];
  } else {
    SysVarValue last;
    if (SystemVariables::Instance().Get(L"LASTPOINT", last))
      for (int i = 0; i < 3; ++i) base[i] = last.point[i];
  }
  std::optional<ParsedPoint> point;
  std::wstring answer;
  const Outcome o = Ask(prompt, [&](const std::wstring& a) -> std::optional<std::wstring> {
    point = ParsePointAnswer(a, base);
    if (!point) return std::wstring(L"需要点");
    return std::nullopt;
  }, answer);
  if (o == Outcome::Value) {
    result[0] = point->x;
    result[1] = point->y;
    result[2] = point->z;
    SystemVariables::Instance().Assign(L"LASTPOINT", SysVarValue::Point3d(point->x, point->y, point->z));
  }
  return ResultOf(o);
}

int acedGetInt(const ACHAR* prompt, int* result) {
  if (!result) return RTERROR;
  const int flags = State().flags;
  std::optional<int> value;
  std::wstring answer;
  const Outcome o = Ask(prompt, [&](const std::wstring& a) -> std::optional<std::wstring> {
    value = ParseIntAnswer(a);
    if (!value) return std::wstring(L"需要整数值");
    return CheckSign(*value, flags);
  }, answer);
  if (o == Outcome::Value) *result = *value;
  return ResultOf(o);
}

int acedGetReal(const ACHAR* prompt, ads_real* result) {
  if (!result) return RTERROR;
  const int flags = State().flags;
  std::optional<double> value;
  std::wstring answer;
  const Outcome o = Ask(prompt, [&](const std::wstring& a) -> std::optional<std::wstring> {
    value = ParseRealAnswer(a);
    if (!value) return std::wstring(L"需要数值");
    return CheckSign(*value, flags);
  }, answer);
  if (o == Outcome::Value) *result = *value;
  return ResultOf(o);
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, std::size_t bufLen) {
  if (!result || bufLen == 0) return RTERROR;
  State().flags = 0;
  State().keywords = KeywordList();
  HostConsole& console = HostConsole::Instance();
  const auto line = console.Prompt(prompt ? prompt : L"");
  if (!line || TrimAnswer(*line) == kCancelAnswer) {
    console.Print(L"\n*取消*");
    return RTCAN;
  }
  std::wstring text = *line;
  if (!cronly) {
    // A blank ends the answer; the words after it answer the next prompts.
    const std::wstring trimmed = TrimAnswer(text);
    const std::size_t blank = trimmed.find_first_of(L" \t");
    text = trimmed.substr(0, blank);
    if (blank != std::wstring::npos) {
      std::vector<std::wstring> rest;
      std::wstring word;
      for (wchar_t c : trimmed.substr(blank)) {
        if (c == L' ' || c == L'\t') {
          if (!word.empty()) rest.push_back(word);
          word.clear();
        } else {
          word += c;
        }
      }
      if (!word.empty()) rest.push_back(word);
      console.FeedAhead(std::move(rest));
    }
  }
  CopyText(text, result, bufLen);
  return RTNORM;
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, std::size_t bufLen) {
  if (!result || bufLen == 0) return RTERROR;
  std::wstring answer;
  const Outcome o = Ask(prompt, [](const std::wstring&) -> std::optional<std::wstring> {
    return std::wstring(L"无效的选项关键字");
  }, answer, true);
  if (o == Outcome::Keyword) {
    CopyText(answer, result, bufLen);
    return RTNORM;
  }
  if (o == Outcome::Empty) result[0] = L'\0';
  return ResultOf(o);
}

int acedGetInput(ACHAR* str, std::size_t bufLen) {
  if (!str || bufLen == 0) return RTERROR;
  CopyText(State().lastKeyword, str, bufLen);
  return RTNORM;
}
