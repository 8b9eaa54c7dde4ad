// The buttons of a message box of given flags, their names as a user types
// them ("ok", "cancel", "yes", "no", "abort", "retry", "ignore"), and how a
// typed line answers a box.
//
// A host never invents an answer: a line that names no button of the box
// is refused (the caller shows the answers and reads the next line), and
// the end of the input answers only a box that offers no choice.
#pragma once
#include <string>
#include <vector>

#include "platform/win/windef.h"

namespace qzplat {

// The buttons in the order the box shows them.
std::vector<int> MessageBoxAnswers(UINT flags);
bool IsMessageBoxAnswer(UINT flags, int answer);
std::wstring AnswerName(int answer);
// The answer a word names, regardless of case; 0 for none.
int ParseAnswer(const std::wstring& word);
// The default button: the first, or the one MB_DEFBUTTON2/3 names.
int DefaultButtonOf(UINT flags);
// True when the box offers a choice (more than one button).
bool IsQuestion(UINT flags);

// How lines answer a box.
//   Script: "msgbox <word>" only (the prefix keeps an answer apart from the
//           dialog actions and commands of the lines around it).
//   Typed:  "<word>" or "msgbox <word>"; an empty line (Enter) takes the
//           default button, which the prompt shows.
// Blanks around the words and the case of the letters do not matter; the
// word must be a button's whole name.
enum class AnswerForm { Script, Typed };

struct MessageBoxReply {
  enum class Kind { Answer, Refused, EndOfInput } kind;
  int answer = 0;  // the button, for Answer
};

// line: the next line, or nothing at the end of the input.
MessageBoxReply MatchMessageBoxLine(UINT flags, const std::wstring* line, AnswerForm form);

// True for a line "msgbox ..." (an answer, or an attempt at one), so that a
// line meant for a box that is not there is refused rather than run.
bool IsMessageBoxAnswerLine(const std::wstring& line);

// The answers as a user writes them: "msgbox yes / msgbox no" (Script) or
// "yes/no" (Typed).
std::wstring OfferedAnswers(UINT flags, AnswerForm form);

}  // namespace qzplat
