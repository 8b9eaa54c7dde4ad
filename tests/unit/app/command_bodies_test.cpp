/*
 * Types the module's commands into the test host's command line and judges them by what they leave
 * behind: the transcript, the recorded message boxes, the editor window and the report panel. The
 * fixture answers message boxes with their default, cancels modal dialogs and supplies no input,
 * so a command runs to its end unattended. A test loads the module first, and opens a project
 * where the command's path depends on one. The last two tests register commands of their own that
 * fail on purpose, to follow an exception from the command guard to the crash guard and, by
 * verdict, on to the host.
 */
#include "platform/text/encoding.h"
#include <gtest/gtest.h>

#include "app/OtherItemEditorSlot.h"
#include "app/CommandGuard.h"
#include "platform/acad/db/database.h"
#include "platform/acad/docman/doc_manager.h"
#include "app_test_support.h"
#include "platform/acad/ed/command_stack.h"
#include "platform/acad/rx/structured_exception.h"
#include "suite/qzdrawer/CUIControl_Function.h"
#include "suite/qzshared/trycatch/CQZTryCatch.h"

namespace {

using qztest::ModuleTest;
using CommandBodiesTest = ModuleTest;

// Substring test, for transcripts where other text may stand around the expected message.
bool Has(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

// Run mode 0 opens the other-item editor, mode 1 passes the work on by sending CUSTOMSTEEL, and
// mode 2 does neither. In all three the report panel ends up hidden.
TEST_F(CommandBodiesTest, BjqtxmRoutesByRunMode) {
  OpenProject();
  Load();
  struct Case {
    int runMode;
    const wchar_t* expected;
  };
  // CUSTOMSTEEL is not registered in this host, so the echo followed by the unknown-command line
  // is the proof that mode 1 sent it.
  const Case cases[] = {
      // The quantity edition opens the editor and prints nothing.
      {0, L""},
      {1, L"\n命令: CUSTOMSTEEL\n未知命令\u201CCUSTOMSTEEL\u201D。"},
      {2, L""},
  };
  for (const Case& c : cases) {
    CQZUI_Context::Instance()->SetSoftRunMode(c.runMode);
    // The panel is shown first, so that finding it hidden afterwards is the command's doing and
    // not the starting state.
    CUIControl_Function::ShowEditReport();
    qzplat::HostConsole::Instance().ClearTranscript();
    Run(L"BJQTXM");
    EXPECT_EQ(Transcript(), c.expected) << c.runMode;
    EXPECT_FALSE(CUIControl_Function::IsEditReportShown()) << c.runMode;
    EXPECT_EQ(HasOtherItemEditor(), c.runMode == 0) << c.runMode;
    // The editor outlives the command. Left open by the mode 0 case, it would make the checks of
    // modes 1 and 2 fail.
    DestroyOtherItemEditor();
  }
}

// Run mode 1 would send CUSTOMSTEEL if a project were open. Here the transcript holds the prompt
// to open one and nothing else, and the panel stays shown, so the project check comes before both
// the hiding and the routing.
TEST_F(CommandBodiesTest, BjqtxmWithoutAProjectEndsAtTheCheck) {
  Load();
  CQZUI_Context::Instance()->SetSoftRunMode(1);
  CUIControl_Function::ShowEditReport();
  Run(L"BJQTXM");
  EXPECT_EQ(Transcript(), L"\n请先打开工程。");
  EXPECT_TRUE(CUIControl_Function::IsEditReportShown());
}

// The view change must come before the check, and the transcript fixes that order. PLAN is unknown
// to this host, while HFXJC_F is registered by the module and so is echoed without an
// unknown-command line. The run mode makes no difference.
TEST_F(CommandBodiesTest, HfxjcQueuesAPlanViewAndThenTheCheck) {
  Load();
  for (int runMode : {0, 1}) {
    CQZUI_Context::Instance()->SetSoftRunMode(runMode);
    qzplat::HostConsole::Instance().ClearTranscript();
    Run(L"HFXJC");
    EXPECT_EQ(Transcript(),
              L"\n命令: plan c\n未知命令\u201CPLAN\u201D。"
              L"\n命令: HFXJC_F")
        << runMode;
  }
}

// Compares OSMODE before and after the command, so a change that the command makes while it works
// is allowed as long as it is undone on the way out.
TEST_F(CommandBodiesTest, HfxjcFRestoresTheObjectSnaps) {
  Load();
  resbuf before{};
  acedGetVar(L"OSMODE", &before);
  Run(L"HFXJC_F");
  resbuf after{};
  acedGetVar(L"OSMODE", &after);
  EXPECT_EQ(after.resval.rint, before.resval.rint);
}

TEST_F(CommandBodiesTest, QzGjLxChangeSendsEmptycomThenRefreshAfterANonZeroEnd) {
  Load();
  Run(L"QzGjLxChange");
  // The dialog (cancelled, end code IDCANCEL) shows inside the command; the
  // two texts run after it, EMPTYCOM first.
  EXPECT_EQ(Transcript(),
            L"\n命令: EMPTYCOM\n未知命令\u201CEMPTYCOM\u201D。"
            L"\n命令: RefreshComType2\n未知命令\u201CREFRESHCOMTYPE2\u201D。");
}

// OpenProject(0) stores QDMode as 0, which makes a quota project. The command then shows one box
// with an empty caption and zero flags, and prints nothing.
TEST_F(CommandBodiesTest, QzqdweihuInAQuotaProjectOnlyShowsTheMessage) {
  OpenProject(0);
  Load();
  Run(L"QZQDWEIHU");
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_EQ(ui_.boxes[0].text, L"定额模式不能使用清单库维护");
  EXPECT_EQ(ui_.boxes[0].caption, L"");
  EXPECT_EQ(ui_.boxes[0].flags, 0u);
  EXPECT_EQ(Transcript(), L"");
}

// The counterpart with QDMode 1: no refusal box appears, and the transcript lacks the text that
// calls a function unavailable.
TEST_F(CommandBodiesTest, QzqdweihuInABillProjectOpensTheBillLibrary) {
  OpenProject(1);
  Load();
  Run(L"QZQDWEIHU");
  EXPECT_TRUE(ui_.boxes.empty());
  EXPECT_EQ(Transcript().find(L"暂不可用"), std::wstring::npos) << qzplat::WideToUtf8(Transcript());
}

TEST_F(CommandBodiesTest, QzdeweihuOpensTheQuotaLibraryEditor) {
  OpenProject(0);
  Load();
  Run(L"QZDEWEIHU");
  EXPECT_TRUE(ui_.boxes.empty());
  EXPECT_EQ(Transcript().find(L"暂不可用"), std::wstring::npos) << qzplat::WideToUtf8(Transcript());
}

TEST_F(CommandBodiesTest, TheComponentToolsHandOverToTheirSubsystems) {
  Load();
  // Without input and with every dialog cancelled each ends quietly: none
  // says it is not available any more.
  const wchar_t* commands[] = {L"QYGJJY", L"GCL_LBZS", L"VIEW_REFERENCEGJ", L"DOCMD_PRIVATEATTRTZ"};
  // The transcript is cleared for each command, so a message found here belongs to the command
  // named in the failure output.
  for (const wchar_t* name : commands) {
    qzplat::HostConsole::Instance().ClearTranscript();
    Run(name);
    EXPECT_EQ(Transcript().find(L"暂不可用"), std::wstring::npos) << qzplat::WideToUtf8(name);
  }
}

// Bodies that fail the two ways the guard must catch.
void FaultingBody() { throw qzplat::HostFault(EXCEPTION_ACCESS_VIOLATION); }
void ThrowingBody() { throw std::logic_error("broken invariant"); }
// The command stack takes a function without parameters, so each failing body gets a wrapper that
// hands it to the guard.
void GuardedFault() { RunGuardedCommand(&FaultingBody); }
void GuardedThrow() { RunGuardedCommand(&ThrowingBody); }
int g_after = 0;
void After() { ++g_after; }

TEST_F(CommandBodiesTest, TheGuardHandsFaultsAndExceptionsToTheCrashGuardOnce) {
  // The current drawing, whose recovery copy the rescue writes beside it.
  std::filesystem::create_directories(dir_);
  const std::filesystem::path drawing = dir_ / "floor_1.dwg";
  // The drawing gets a path but is not saved there. A file found at that path later could
  // therefore only come from the rescue writing to the wrong name.
  acDocManager->qzAdoptDatabase(std::make_unique<AcDbDatabase>(), drawing.wstring());
  const std::filesystem::path copy = dir_ / "floor_1.recover.dwg";
  acedRegCmds->addCommand(L"GUARDTEST", L"GFAULT", L"GFAULT", 0, &GuardedFault);
  acedRegCmds->addCommand(L"GUARDTEST", L"GTHROW", L"GTHROW", 0, &GuardedThrow);
  acedRegCmds->addCommand(L"GUARDTEST", L"AFTER", L"AFTER", 0, &After);
  struct Case {
    const wchar_t* command;
    DWORD code;
  };
  for (const Case& c : {Case{L"GFAULT", EXCEPTION_ACCESS_VIOLATION}, Case{L"GTHROW", EXCEPTION_CPLUSPLUS}}) {
    // The counters belong to a shared object and would add up over the two cases; the check for
    // exactly one handled exception needs them at zero.
    CQZTryCatch::Instance()->ResetCounters();
    qzplat::HostConsole::Instance().ClearTranscript();
    g_after = 0;
    // Without this, the copy written in the GFAULT case would satisfy the existence check for
    // GTHROW.
    std::filesystem::remove(copy);
    // AFTER is sent ahead of the failing command and waits behind it. A count of 1 shows that the
    // queue went on after the exception and ran it once.
    qzplat::CommandLine::Instance().Send(L"AFTER", false);
    Run(c.command);
    EXPECT_EQ(CQZTryCatch::Instance()->HandledCount(), 1) << c.command;
    EXPECT_EQ(CQZTryCatch::Instance()->LastExceptionCode(), c.code) << c.command;
    // The crash guard noted it and ran the rescue; the host did not see it and went on.
    EXPECT_TRUE(Has(Transcript(), L"命令执行中发生异常")) << c.command;
    EXPECT_TRUE(std::filesystem::exists(copy)) << c.command;
    EXPECT_FALSE(std::filesystem::exists(drawing)) << c.command;  // never over the user's file
    EXPECT_FALSE(Has(Transcript(), L"因未处理的异常而中止")) << c.command;
    EXPECT_EQ(g_after, 1) << c.command;
  }
  // The command stack outlives the test, so commands left on it would turn up in later tests that
  // list the registrations.
  acedRegCmds->removeGroup(L"GUARDTEST");
  acDocManager->closeAll();
}

TEST_F(CommandBodiesTest, AVerdictToSearchOnPassesTheExceptionToTheHost) {
  acedRegCmds->addCommand(L"GUARDTEST", L"GFAULT", L"GFAULT", 0, &GuardedFault);
  // With this verdict the guard declines the exception and the host prints its own abort message,
  // the very text the previous test requires to be absent.
  CQZTryCatch::Instance()->SetVerdict(EXCEPTION_CONTINUE_SEARCH);
  Run(L"GFAULT");
  // The verdict sits in a shared object. It is set back before the check, so later tests again
  // start with exceptions handled by the guard.
  CQZTryCatch::Instance()->SetVerdict(EXCEPTION_EXECUTE_HANDLER);
  EXPECT_TRUE(Has(Transcript(), L"因未处理的异常而中止"));
  acedRegCmds->removeGroup(L"GUARDTEST");
}

}  // namespace
