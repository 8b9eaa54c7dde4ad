#include "platform/acad/host_console.h"

namespace qzplat {

HostConsole& HostConsole::Instance() {
  static HostConsole console;
  return console;
}

void HostConsole::SetInput(std::unique_ptr<IInputSource> input) { input_ = std::move(input); }

void HostConsole::Write(const std::wstring& text) {
  if (text.empty()) return;
  transcript_ += text;
  atLineStart_ = text.back() == L'\n';
  if (sink_) sink_(text);
}

void HostConsole::Print(const std::wstring& text) {
  if (text.empty()) return;
  if (swallowNewline_) {
    swallowNewline_ = false;
    if (text.front() == L'\n') {
      Write(text.substr(1));
      return;
    }
  }
  Write(text);
}

std::optional<std::wstring> HostConsole::Prompt(const std::wstring& prompt) {
  Print(prompt);
  if (!fedAhead_.empty()) {
    std::wstring answer = std::move(fedAhead_.front());
    fedAhead_.pop_front();
    Write(answer);
    return answer;
  }
  if (!input_) return std::nullopt;
  std::optional<std::wstring> line = input_->Next();
  if (!line) return std::nullopt;
  if (input_->IsScript()) {
    Write(*line);
  } else {
    // The terminal showed the line and its Enter; the transcript keeps it too.
    transcript_ += *line + L'\n';
    atLineStart_ = true;
    swallowNewline_ = true;
  }
  return line;
}

void HostConsole::FeedAhead(std::vector<std::wstring> answers) {
  for (auto& a : answers) fedAhead_.push_back(std::move(a));
}

std::size_t HostConsole::DropFedAhead() {
  const std::size_t n = fedAhead_.size();
  fedAhead_.clear();
  return n;
}

void HostConsole::EndLine() {
  if (!atLineStart_ && !swallowNewline_) Write(L"\n");
}

void HostConsole::Reset() {
  input_.reset();
  fedAhead_.clear();
  transcript_.clear();
  sink_ = nullptr;
  swallowNewline_ = false;
  atLineStart_ = true;
}

}  // namespace qzplat
