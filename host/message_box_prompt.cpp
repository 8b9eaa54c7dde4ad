/*
 * Runs one message box as an exchange of printed and read lines, and ends the process when a
 * question is left open. AskMessageBox prints and reads only through the callbacks in
 * MessageBoxIo, so it does not depend on where the lines come from; the console is used directly
 * only on the stopping path. Lines are read until one is an answer or the input ends.
 */
#include "host/message_box_prompt.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/acad/host_console.h"
#include "platform/text/encoding.h"

namespace qzhost {
namespace {

constexpr const wchar_t* kTag = L"\n[msgbox] ";

std::wstring Hex(UINT v) {
  std::wostringstream out;
  out << L"0x" << std::hex << v;
  return out.str();
}

std::wstring FirstLine(const std::wstring& text) { return text.substr(0, text.find(L'\n')); }

}  // namespace

int AskMessageBox(const MessageBoxIo& io, const std::wstring& text, const std::wstring& caption, UINT flags) {
  using Kind = qzplat::MessageBoxReply::Kind;
  // The brackets build a std::wstring first, since two wchar_t pointers cannot be added.
  io.print(kTag + (L"caption=\"" + caption + L"\" flags=" + Hex(flags)));
  std::wistringstream lines(text);
  std::wstring line;
  while (std::getline(lines, line)) io.print(kTag + line);

  const std::wstring offered = qzplat::OfferedAnswers(flags, io.form);
  const std::wstring prompt =
      kTag + (L"回答 [" + offered + L"] <" + qzplat::AnswerName(qzplat::DefaultButtonOf(flags)) + L">: ");
  int answer = 0;
  for (;;) {
    const std::optional<std::wstring> typed = io.read(prompt);
    // A null line tells the matcher that the input has ended, as distinct from an empty line.
    const qzplat::MessageBoxReply reply = qzplat::MatchMessageBoxLine(flags, typed ? &*typed : nullptr, io.form);
    if (reply.kind == Kind::Answer) {
      answer = reply.answer;
      break;
    }
    if (reply.kind == Kind::EndOfInput) {
      if (!qzplat::IsQuestion(flags)) {
        answer = qzplat::DefaultButtonOf(flags);
        break;
      }
      io.unanswered(text, flags);
      std::abort();  // the handler must not return: no answer may be made up
    }
    io.print(kTag + (L"\u201C" + *typed + L"\u201D 不是此消息框的回答，请回答: " + offered));
  }
  io.print(kTag + (L"answer=" + qzplat::AnswerName(answer)));
  return answer;
}

std::wstring UnansweredQuestionText(const std::wstring& text, UINT flags) {
  return L"输入已结束，问题\u201C" + FirstLine(text) + L"\u201D没有回答 (" +
         qzplat::OfferedAnswers(flags, qzplat::AnswerForm::Script) + L")。qzhost 停止，不替用户回答，也不再保存任何数据。";
}

void StopForUnansweredQuestion(const std::wstring& text, UINT flags) {
  const std::wstring message = UnansweredQuestionText(text, flags);
  auto& console = qzplat::HostConsole::Instance();
  console.Print(L"\n[错误] " + message);
  console.EndLine();
  // std::_Exit runs no destructors or exit handlers and need not flush the C streams, so both are
  // flushed by hand, the transcript before the error.
  std::fflush(stdout);
  std::fputs(qzplat::WideToUtf8(L"qzhost: " + message + L"\n").c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(kExitUnanswered);
}

}  // namespace qzhost
