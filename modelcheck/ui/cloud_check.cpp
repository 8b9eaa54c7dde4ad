#include "modelcheck/ui/cloud_check.h"

#include <memory>

#include "common/DocResourceScope.h"
#include "modelcheck/datarules/CloudCheckRun.h"
#include "modelcheck/engine/CheckRegistry.h"
#include "modelcheck/engine/CloudCheckModules.h"
#include "modelcheck/engine/ui/DlgCloudCheckProgress.h"
#include "modelcheck/ui/CloudCheckLastResults.h"
#include "platform/acad/ed/acut_printf.h"
#include "platform/afx_module/acad_frame.h"
#include "resources/resource.h"

namespace {

CCloudCheck* g_cloudCheck = nullptr;
std::unique_ptr<CDataSet_CloudCheck> g_modules;
CDlgCloudCheckProgress* g_progress = nullptr;

void DestroyProgress() {
  if (!g_progress) return;
  if (g_progress->m_hWnd) g_progress->DestroyWindow();
  delete g_progress;
  g_progress = nullptr;
}

// The progress window reset for this run's check types, shown and centred.
CDlgCloudCheckProgress* ShowProgress(const AcArray<int>& checkTypes) {
  if (g_progress) {
    g_progress->ResetForRun(g_modules.get(), checkTypes);
  } else {
    g_progress = new CDlgCloudCheckProgress(g_modules.get(), checkTypes, nullptr);
    if (!g_progress->Create(IDD_DLG_CLOUDCHECKPROGRESS, acedGetAcadFrame())) {
      acutPrintf(L"\n模型检查进度窗口无法打开: %s", qzplat::LastDialogError().c_str());
      DestroyProgress();
      return nullptr;
    }
  }
  g_progress->CenterWindow(nullptr);
  g_progress->ShowWindow(SW_SHOW);
  return g_progress;
}

}  // namespace

CCloudCheck* CCloudCheck::Instance() {
  if (!g_cloudCheck) g_cloudCheck = new CCloudCheck;
  return g_cloudCheck;
}

// Until the start page and the result window land, the check runs here on
// the user-interface thread over the default selection, and the progress
// window stays open with each check's count.
int CCloudCheck::Run() {
  if (!g_modules) g_modules = LoadCloudCheckModules();
  if (!g_modules) {
    acutPrintf(L"\n模型检查规则表(CloudCheckModule)无法读取，检查未进行。");
    return 0;
  }
  CloudCheckSelection selection;
  GetAllCheckSelection(selection.checkTypes, selection.floors, selection.comTypes);
  CDocResourceScope resources;
  CDlgCloudCheckProgress* progress = ShowProgress(selection.checkTypes);
  resources.PopNow();
  CCheckResultMap results;
  RunCloudCheck(selection, progress, results);
  cloudcheck::KeepLastResults(results);
  return 1;
}

void DestroyCloudCheck() {
  DestroyProgress();
  g_modules.reset();
  delete g_cloudCheck;
  g_cloudCheck = nullptr;
  DestroyCheckRegistry();
}
