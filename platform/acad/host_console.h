// The host's command line: what the module prints and the lines the user
// (a terminal or a script) types. Every prompt, printed text, message box
// and queued command goes into the transcript, which the host prints.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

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
  std::optional<std::wstring> Prompt(const std::wstring& prompt);

  // Everything written so far (tests read it), and a sink that sees each
  // piece as it is written (the host prints to stdout).
  const std::wstring& Transcript() const { return transcript_; }
  void ClearTranscript() { transcript_.clear(); }
  void SetSink(std::function<void(const std::wstring&)> sink) { sink_ = std::move(sink); }

 private:
  std::unique_ptr<IInputSource> input_;
  std::wstring transcript_;
  std::function<void(const std::wstring&)> sink_;
};

}  // namespace qzplat
