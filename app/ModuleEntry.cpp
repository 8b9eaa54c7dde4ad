#include "app/ModuleEntry.h"

#include "app/CommandTable.h"
#include "app/GridCtrlClass.h"
#include "common/ModuleGlobals.h"
#include "app/OperateVariableRelease.h"
#include "app/OtherItemEditorSlot.h"
#include "app/ReportsWiring.h"
#include "legality/Dialog_HFJC_GJ.h"
#include "modelcheck/ui/CloudCheck.h"
#include "modelcheck/ui/CloudCheckResultsService.h"
#include "platform/acad/rx/app_messages.h"
#include "platform/acad/rx/dynamic_linker.h"
#include "platform/afx_module/acui_init.h"
#include "platform/afx_module/ole_init.h"
#include "suite/qzarxcore/version/QzArxVersion.h"
#include "suite/qzshared/moduletracker/CModuleTracker.h"

namespace {
// The codes under which the suite's tracker sees the module's own work.
constexpr int kTrackUnload = 1001;
constexpr int kTrackDetach = 2002;
}  // namespace

namespace qzapp {

BOOL OnProcessAttach(HINSTANCE module) {
  g_hModuleInstance = module;
  if (!g_extensionModule.bInitialized && AfxInitExtensionModule(g_extensionModule, module)) {
    g_hModuleResource = g_extensionModule.hResource;
    new CDynLinkLibrary(g_extensionModule);  // the chain owns it until AfxTermExtensionModule
  }
  InitAcUiDLL();
  return TRUE;
}

void OnProcessDetach() {
  qzcommon::CModuleTracker tracker(g_hModuleInstance, kTrackDetach);
  if (g_extensionModule.bInitialized) {
    AfxTermExtensionModule(g_extensionModule, FALSE);
    g_extensionModule.bInitialized = FALSE;
  }
}

int EntryPoint(int message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitApplication();
      break;
    case AcRx::kQuitMsg:
      // The host is about to quit: the editor's unsaved edits are offered
      // for saving; staying refuses the quit.
      return CloseOtherItemEditor(true) ? AcRx::kRetOK : AcRx::kRetError;
    case AcRx::kUnloadAppMsg: {
      qzcommon::CModuleTracker tracker(g_hModuleInstance, kTrackUnload);
      UnloadApplication();
      break;
    }
    default:
      break;
  }
  return AcRx::kRetOK;
}

}  // namespace qzapp

void InitApplication() {
  if (!AfxOleInit()) return;  // the module stays inert
  QzFun::oth::QzArxVersion(g_hModuleInstance, L"Feb  9 2018", L"16:00:00");
  RegisterModuleCommands();
  RegisterGridCtrlClass();
  RegisterReports();
  cloudcheck::RegisterResultsService();
}

void UnloadApplication() {
  cloudcheck::UnregisterResultsService();
  UnregisterReports();
  RemoveModuleCommandGroups();
  // The editor's rows are offered for saving while the engine still stands.
  CloseOtherItemEditor(false);
  ReleaseOperateVariable();
  if (HfjcResultDlg) {
    HfjcResultDlg->DestroyWindow();
    delete HfjcResultDlg;
    HfjcResultDlg = nullptr;
  }
  DestroyCloudCheck();
}
