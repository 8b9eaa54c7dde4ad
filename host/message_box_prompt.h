// Asking a message box on the host's command line. The box is shown as
// tagged lines (its caption and style, each line of its text, the answer)
// and lines are read until one names a button of it (the matching is
// platform/ui/message_box_answers.h). A line that names none is refused
// with the box's answers and the next line is read; it is never run as a
// command afterwards. When the input ends, a box without a choice takes its
// only button; a box that offers a choice is not answered for the user:
// the unanswered handler is called, which stops the host.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/message_box_answers.h"

namespace qzhost {

struct MessageBoxIo {
  // The next line, or nothing at the end of the input. The prompt is shown
  // for typed answers; a script's answer is taken without one.
  std::function<std::optional<std::wstring>(const std::wstring& prompt)> read;
  std::function<void(const std::wstring& text)> print;
  qzplat::AnswerForm form = qzplat::AnswerForm::Script;
  // The input ended while a question waited. It must not return.
  std::function<void(const std::wstring& text, UINT flags)> unanswered;
};

int AskMessageBox(const MessageBoxIo& io, const std::wstring& text, const std::wstring& caption, UINT flags);

// The error that names the question left open when the input ended.
std::wstring UnansweredQuestionText(const std::wstring& text, UINT flags);

// The host's unanswered handler: prints that error, and ends the process
// at once with kExitUnanswered, so that nothing runs after it (no unload,
// no save, no recovery copy).
inline constexpr int kExitUnanswered = 3;
[[noreturn]] void StopForUnansweredQuestion(const std::wstring& text, UINT flags);

}  // namespace qzhost
