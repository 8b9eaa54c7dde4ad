#include "platform/acad/ed/command_line.h"

#include <exception>
#include <vector>

#include "platform/acad/ed/command_stack.h"
#include "platform/acad/rx/structured_exception.h"
#include "platform/acad/host_console.h"
#include "platform/text/encoding.h"
#include "platform/text/wide_case.h"

namespace qzplat {
namespace {

std::wstring Upper(const std::wstring& s) {
  std::wstring r = s;
  for (auto& c : r) c = UpperCase(c);
  return r;
}

std::vector<std::wstring> Words(const std::wstring& text) {
  std::vector<std::wstring> words;
  std::wstring word;
  for (wchar_t c : text) {
    if (c == L' ' || c == L'\t' || c == L'\n' || c == L'\r') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace

CommandLine& CommandLine::Instance() {
  static CommandLine line;
  return line;
}

void CommandLine::AddBuiltIn(const std::wstring& name, BuiltIn run) {
  builtIns_[Upper(name)] = std::move(run);
}

void CommandLine::RemoveBuiltIns() { builtIns_.clear(); }

void CommandLine::Send(const std::wstring& text, bool echo) { queue_.push_back({text, echo}); }

void CommandLine::Execute(const std::wstring& line) {
  RunText(line);
  RunQueued();
}

void CommandLine::RunQueued() {
  while (!queue_.empty()) {
    const Queued next = queue_.front();
    queue_.pop_front();
    if (next.echo) HostConsole::Instance().Print(kCommandPrompt + next.text);
    RunText(next.text);
  }
}

void CommandLine::RunText(const std::wstring& text) {
  std::vector<std::wstring> words = Words(text);
  if (words.empty()) return;
  std::wstring name = words.front();
  words.erase(words.begin());
  while (!name.empty() && (name[0] == L'_' || name[0] == L'.')) name.erase(0, 1);

  const auto builtIn = builtIns_.find(Upper(name));
  if (builtIn != builtIns_.end()) {
    const BuiltIn run = builtIn->second;
    RunBody(builtIn->first, [&run, &words] { run(words); });
    return;
  }
  AcEdCommandStack* stack = acedRegCmds;
  const AcEdCommand* cmd = stack && !name.empty() ? stack->lookupTyped(name.c_str()) : nullptr;
  if (!cmd) {
    HostConsole::Instance().Print(L"\n未知命令\u201C" + Upper(name) + L"\u201D。");
    return;
  }
  HostConsole::Instance().FeedAhead(std::move(words));
  const AcRxFunctionPtr function = cmd->functionAddr();
  RunBody(cmd->globalName(), [function] { function(); });
}

void CommandLine::RunBody(const std::wstring& name, const std::function<void()>& body) {
  active_ = name;
  std::wstring failure;
  try {
    body();
  } catch (const HostFault& fault) {
    failure = ExceptionCodeText(fault.Code());
    if (!fault.Description().empty()) failure += L": " + fault.Description();
  } catch (const std::exception& e) {
    failure = ExceptionCodeText(EXCEPTION_CPLUSPLUS) + L": " + Utf8ToWide(e.what());
  } catch (...) {
    failure = ExceptionCodeText(EXCEPTION_CPLUSPLUS);
  }
  active_.clear();
  HostConsole::Instance().DropFedAhead();
  if (!failure.empty())
    HostConsole::Instance().Print(L"\n命令 " + name + L" 因未处理的异常而中止 (" + failure + L")。");
}

}  // namespace qzplat
