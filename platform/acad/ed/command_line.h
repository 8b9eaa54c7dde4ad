// The host's command line: runs a typed line or a queued command text.
//
// A text is a command name followed by words, separated by blanks; the
// words answer the command's prompts in turn (a blank is an Enter on the
// target's command line) and words left over when it ends are dropped.
// The name is looked up among the host's own commands, then on the command
// stack (global or local name, regardless of case; a leading "_" or "." is
// ignored). A name found nowhere is reported as an unknown command.
//
// Texts sent while a command runs wait in a queue and run after it ends,
// in the order sent; texts sent between commands run before the next
// prompt. An exception that leaves a command body is reported and the host
// goes on with the next text.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qzplat {

// The prompt of the command line, on its own line.
inline constexpr const wchar_t* kCommandPrompt = L"\n命令: ";

class CommandLine {
 public:
  static CommandLine& Instance();

  // The host's own commands, found before the registered ones. They get
  // the words after their name as arguments instead of as answers.
  using BuiltIn = std::function<void(const std::vector<std::wstring>& args)>;
  void AddBuiltIn(const std::wstring& name, BuiltIn run);
  void RemoveBuiltIns();

  // Queues a text. echo: it shows after the command prompt as if typed.
  void Send(const std::wstring& text, bool echo);
  // Runs a line typed at the command prompt (already shown), then the queue.
  void Execute(const std::wstring& line);
  // Runs queued texts, oldest first, until none is left.
  void RunQueued();
  std::size_t QueuedCount() const { return queue_.size(); }
  void ClearQueue() { queue_.clear(); }

  bool IsCommandActive() const { return !active_.empty(); }
  // The global name of the running command, or empty.
  const std::wstring& ActiveCommand() const { return active_; }

 private:
  struct Queued {
    std::wstring text;
    bool echo;
  };
  void RunText(const std::wstring& text);
  void RunBody(const std::wstring& name, const std::function<void()>& body);

  std::map<std::wstring, BuiltIn> builtIns_;  // keyed by upper-case name
  std::deque<Queued> queue_;
  std::wstring active_;
};

}  // namespace qzplat
