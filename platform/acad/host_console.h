// The host's command line: what the module prints and the lines the user
// (a terminal or a script) types. Every prompt, printed text, message box
// and queued command goes into the transcript, which the host prints.
//
// Line breaks follow the host's command line: output is written as it
// comes, and a prompt or a note starts its own line with a leading "\n".
// An answer typed at a terminal already ended its line on the screen, so
// the one "\n" that follows it is not written again.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qzplat {

// Where typed lines come from.
class IInputSource {
 public:
  virtual ~IInputSource() = default;
  // The next line, or nothing at the end of input.
  virtual std::optional<std::wstring> Next() = 0;
  // The next line without taking it.
  virtual std::optional<std::wstring> Peek() = 0;
  // True when lines come from a script (they are then echoed to the transcript).
  virtual bool IsScript() const = 0;
};

class HostConsole {
 public:
  static HostConsole& Instance();

  void SetInput(std::unique_ptr<IInputSource> input);
  IInputSource* Input() { return input_.get(); }

  // Output: acutPrintf and the host's own notes go here.
  void Print(const std::wstring& text);
  // Reads the answer to a prompt: prints the prompt, takes the next line and
  // echoes it when it came from a script. Nothing at the end of input.
  // Answers fed ahead (FeedAhead) are taken before the input's lines.
  std::optional<std::wstring> Prompt(const std::wstring& prompt);

  // Answers that the next prompts take before any typed line: the words
  // that followed a command's name on its line. They are always echoed.
  void FeedAhead(std::vector<std::wstring> answers);
  // Drops answers fed ahead that no prompt took; returns how many.
  std::size_t DropFedAhead();
  bool HasFedAhead() const { return !fedAhead_.empty(); }

  // Ends the current line when something stands on it (at exit).
  void EndLine();

  // Everything written so far (tests read it), and a sink that sees each
  // piece as it is written (the host prints to stdout).
  const std::wstring& Transcript() const { return transcript_; }
  void ClearTranscript() { transcript_.clear(); }
  void SetSink(std::function<void(const std::wstring&)> sink) { sink_ = std::move(sink); }

  // Back to a fresh console: no input, nothing fed ahead, empty transcript,
  // no sink (tests start each case from here).
  void Reset();

 private:
  void Write(const std::wstring& text);

  std::unique_ptr<IInputSource> input_;
  std::deque<std::wstring> fedAhead_;
  std::wstring transcript_;
  std::function<void(const std::wstring&)> sink_;
  bool swallowNewline_ = false;
  bool atLineStart_ = true;
};

}  // namespace qzplat
