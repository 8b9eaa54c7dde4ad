#include "host/current_drawing.h"

#include <filesystem>

#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/acad/db/error_status.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"

namespace qzhost {

void OpenCurrentFloorDrawing() {
  const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
  CString name;
  CAccessProject_FloorTable floors;
  if (!floors.GetFloorDwgName(floorId, name)) return;  // the floor has no drawing yet
  const std::filesystem::path path = std::filesystem::path(qzsuite::ProjectDirectory().str()) / name.str();
  const Acad::ErrorStatus es = acDocManager->appContextOpenDocument(path.wstring().c_str());
  if (es != Acad::eOk)
    qzplat::HostConsole::Instance().Print(L"\n无法打开图纸 " + name.str() + L": " + acadErrorStatusText(es));
}

void CloseCurrentDrawing() { acDocManager->closeAll(); }

}  // namespace qzhost
