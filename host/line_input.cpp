/*
 * Turns UTF-8 bytes into wide command lines, for a script loaded whole or a stream read on demand.
 * Both paths decode a line first and then test it for a comment. Peek shows the line that the
 * following Next returns, and an empty optional marks the end of the input.
 */
#include "host/line_input.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/text/encoding.h"

namespace qzhost {
namespace {

std::wstring Decode(std::string line) {
  // getline splits at the line feed only, so CRLF text leaves a carriage return on the line.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return qzplat::Utf8ToWide(line);
}

bool IsComment(const std::wstring& line) {
  const auto first = line.find_first_not_of(L" \t");
  // A blank line is no comment and is kept, so it can stand for Enter at a prompt.
  return first != std::wstring::npos && line[first] == L'#';
}

}  // namespace

std::deque<std::wstring> ScriptLines(const std::string& utf8) {
  std::string text = utf8;
  // Left in place, the mark would precede a "#" on the first line and hide that comment.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::deque<std::wstring> lines;
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    std::wstring line = Decode(raw);
    if (!IsComment(line)) lines.push_back(std::move(line));
  }
  return lines;
}

std::unique_ptr<ScriptInput> ScriptInput::Open(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return nullptr;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return nullptr;
  return std::make_unique<ScriptInput>(ScriptLines(text));
}

std::optional<std::wstring> ScriptInput::Next() {
  if (lines_.empty()) return std::nullopt;
  std::wstring line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

std::optional<std::wstring> ScriptInput::Peek() {
  if (lines_.empty()) return std::nullopt;
  return lines_.front();
}

std::optional<std::wstring> TerminalInput::ReadLine() {
  std::string raw;
  while (std::getline(in_, raw)) {
    std::wstring line = Decode(raw);
    if (!IsComment(line)) return line;
  }
  return std::nullopt;
}

std::optional<std::wstring> TerminalInput::Next() {
  if (hasPeeked_) {
    hasPeeked_ = false;
    return std::move(peeked_);
  }
  return ReadLine();
}

std::optional<std::wstring> TerminalInput::Peek() {
  if (!hasPeeked_) {
    peeked_ = ReadLine();
    // The flag is needed beside peeked_, which is also empty when the end of the input was peeked.
    hasPeeked_ = true;
  }
  return peeked_;
}

}  // namespace qzhost
