/*
 * Ties the module's life to the process and to the host's messages. Process attach stores the
 * module handle that the load work uses, so it has to come before the init message; the unload
 * message takes down what the module set up, and process detach ends the extension module.
 */
#include "app/module_entry.h"

#include "app/command_table.h"
#include "app/grid_ctrl_class.h"
#include "common/ModuleGlobals.h"
#include "app/operate_variable_release.h"
#include "app/other_item_editor_slot.h"
#include "app/reports_wiring.h"
#include "legality/dialog_hfjc_gj.h"
#include "modelcheck/ui/cloud_check.h"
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
  // The flag keeps a second attach from initialising the extension module again and adding another
  // library object to the chain.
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
      // Unlocking lets the host unload the module on request; a module stays locked by default.
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitApplication();
      break;
    case AcRx::kUnloadAppMsg: {
      // The braces end the tracker right after the unload work, and let the switch jump on to
      // default without crossing its initialisation.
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
}

// The reports go first because their formatter calls the engine released below. The commands go
// before the engine and the windows, so none can start while these are taken down.
void UnloadApplication() {
  UnregisterReports();
  RemoveModuleCommandGroups();
  ReleaseOperateVariable();
  DestroyOtherItemEditor();
  if (HfjcResultDlg) {
    HfjcResultDlg->DestroyWindow();
    delete HfjcResultDlg;
    HfjcResultDlg = nullptr;
  }
  DestroyCloudCheck();
}
