/*
 * Checks small helpers that lend or change shared host state, or write to the command line. The
 * scope objects are tested by comparing the state before, inside and after their block, and the
 * others by the exact transcript text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app_test_support.h"
#include "platform/afx_module/resource_handle.h"
#include "suite/qzquantui/osnap/CHideQZOsnap.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "suite/qzshared/moduletracker/CModuleTracker.h"
#include "suite/qzshared/trycatch/CQZTryCatch.h"

namespace {

using qztest::ModuleTest;
using SuiteHelpersTest = ModuleTest;

short Osmode() {
  resbuf rb{};
  acedGetVar(L"OSMODE", &rb);
  return rb.resval.rint;
}

TEST_F(SuiteHelpersTest, TheModuleTrackerLendsTheModulesResourcesForItsScope) {
  HINSTANCE outer = qzplat::RegisterModule(L"outer.arx");
  HINSTANCE inner = qzplat::RegisterModule(L"inner.arx");
  // Starting from a null handle makes the last step visible: when the outer tracker ends, the
  // handle must go back to null and not stay at outer.
  AfxSetResourceHandle(nullptr);
  {
    qzcommon::CModuleTracker a(outer, 1001);
    {
      qzcommon::CModuleTracker b(inner, 2002);
      EXPECT_EQ(AfxGetResourceHandle(), inner);
      EXPECT_EQ(qzcommon::CModuleTracker::CurrentCode(), 2002);
    }
    EXPECT_EQ(AfxGetResourceHandle(), outer);
    EXPECT_EQ(qzcommon::CModuleTracker::CurrentCode(), 1001);
  }
  EXPECT_EQ(AfxGetResourceHandle(), nullptr);
  EXPECT_EQ(qzcommon::CModuleTracker::Depth(), 0);
  qzplat::UnregisterModule(outer);
  qzplat::UnregisterModule(inner);
}

// The rescue throws in its turn. ExceptFun must swallow that, add a second line to the transcript
// and still return the verdict, and it must not try the rescue again.
TEST_F(SuiteHelpersTest, AFailingRescueIsNotedAndTheVerdictStands) {
  EXCEPTION_RECORD record;
  record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
  EXCEPTION_POINTERS info{&record, nullptr};
  int rescues = 0;
  const int verdict = CQZTryCatch::Instance()->ExceptFun(&info, [&] {
    ++rescues;
    throw std::runtime_error("disk full");
  });
  EXPECT_EQ(verdict, EXCEPTION_EXECUTE_HANDLER);
  EXPECT_EQ(rescues, 1);
  EXPECT_EQ(Transcript(), L"\n命令执行中发生异常 (访问冲突)，命令已中止。\n保存当前图纸的恢复副本失败。");
  // No record at all still gets a verdict.
  EXPECT_EQ(CQZTryCatch::Instance()->ExceptFun(nullptr, nullptr), EXCEPTION_EXECUTE_HANDLER);
}

TEST_F(SuiteHelpersTest, HideOsnapSuspendsTheRunningSnapsAndRestoresThem) {
  const short before = Osmode();
  {
    CHideQZOsnap hide;
    // Bit 0x4000 of OSMODE switches the running snaps off while keeping the chosen modes: 37
    // becomes 16421 and later returns to 37.
    EXPECT_EQ(Osmode(), static_cast<short>(before | 0x4000));
  }
  EXPECT_EQ(Osmode(), before);
}

// Flag 0 leaves out the echo of the typed text and flag 1 shows it. Both commands are unknown
// here, so each still gets its answer line, which proves that the hidden one ran too.
TEST_F(SuiteHelpersTest, SendCmdLineFlagChoosesWhetherTheTextShows) {
  SL_UIFunction::sendCmdLine(L"plan c", 0);
  SL_UIFunction::sendCmdLine(L"zoom e", 1);
  // The texts are queued and not run at once; without this call the transcript would lack their
  // answers.
  qzplat::CommandLine::Instance().RunQueued();
  EXPECT_EQ(Transcript(), L"\n未知命令\u201CPLAN\u201D。\n命令: zoom e\n未知命令\u201CZOOM\u201D。");
}

TEST_F(SuiteHelpersTest, ErrorsGoToTheCommandLineWithTheirCode) {
  SL_UIFunction::sendErrorMsg(1000, L"合法性检查出错");
  EXPECT_EQ(Transcript(), L"\n错误 1000: 合法性检查出错");
}

}  // namespace
