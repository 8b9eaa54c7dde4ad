// The two sources of typed lines: a script file and the terminal. Both read
// UTF-8, drop the line end and skip comment lines (starting with "#"); a
// script also drops a byte-order mark.
#pragma once
#include <deque>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "platform/acad/host_console.h"

namespace qzhost {

class ScriptInput final : public qzplat::IInputSource {
 public:
  // Null when the file cannot be read.
  static std::unique_ptr<ScriptInput> Open(const std::wstring& path);
  explicit ScriptInput(std::deque<std::wstring> lines) : lines_(std::move(lines)) {}

  std::optional<std::wstring> Next() override;
  std::optional<std::wstring> Peek() override;
  bool IsScript() const override { return true; }

 private:
  std::deque<std::wstring> lines_;
};

// Lines piped in rather than typed are echoed like a script's, since no
// terminal showed them.
class TerminalInput final : public qzplat::IInputSource {
 public:
  TerminalInput(std::istream& in, bool interactive) : in_(in), interactive_(interactive) {}
  std::optional<std::wstring> Next() override;
  std::optional<std::wstring> Peek() override;
  bool IsScript() const override { return !interactive_; }

 private:
  std::optional<std::wstring> ReadLine();
  std::istream& in_;
  bool interactive_;
  std::optional<std::wstring> peeked_;
  bool hasPeeked_ = false;
};

// The lines of a script's text, comments dropped.
std::deque<std::wstring> ScriptLines(const std::string& utf8);

}  // namespace qzhost
