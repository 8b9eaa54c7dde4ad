// A console fed from given lines, with a fresh transcript, command line and
// system variables for each test.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/acad/ed/command_line.h"
#include "platform/acad/ed/command_stack.h"
#include "platform/acad/ed/system_variables.h"
#include "platform/acad/host_console.h"

namespace qztest {

// Hands out the given lines first in, first out. When they run out the result is nullopt, which
// differs from an empty string: that is a line on which just Enter was typed.
class LinesInput final : public qzplat::IInputSource {
 public:
  LinesInput(std::vector<std::wstring> lines, bool script) : lines_(lines.begin(), lines.end()), script_(script) {}
  std::optional<std::wstring> Next() override {
    if (lines_.empty()) return std::nullopt;
    std::wstring l = lines_.front();
    lines_.pop_front();
    return l;
  }
  // Leaves the line in the queue, so the following Next returns the same one.
  std::optional<std::wstring> Peek() override {
    if (lines_.empty()) return std::nullopt;
    return lines_.front();
  }
  bool IsScript() const override { return script_; }
  std::size_t Left() const { return lines_.size(); }

 private:
  std::deque<std::wstring> lines_;
  bool script_;
};

// The console, command line and variables are process-wide, so they are reset before a test and
// again after it.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    // Commands that a test registered under these two groups would otherwise stay registered for
    // later tests.
    for (const wchar_t* g : {L"TESTA", L"TESTB"}) acedRegCmds->removeGroup(g);
  }
  static void Reset() {
    qzplat::HostConsole::Instance().Reset();
    qzplat::CommandLine::Instance().ClearQueue();
    qzplat::CommandLine::Instance().RemoveBuiltIns();
    qzplat::SystemVariables::Instance().Reset();
  }
  // Typed lines: a script (echoed) unless script is false.
  LinesInput* Type(std::vector<std::wstring> lines, bool script = true) {
    auto input = std::make_unique<LinesInput>(std::move(lines), script);
    // Taken before the move, since the console then owns the input. The pointer is for looking at
    // what is left and must not be deleted or used once the console has dropped the input.
    LinesInput* raw = input.get();
    qzplat::HostConsole::Instance().SetInput(std::move(input));
    return raw;
  }
  static const std::wstring& Transcript() { return qzplat::HostConsole::Instance().Transcript(); }
};

}  // namespace qztest
