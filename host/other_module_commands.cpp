/*
 * Registers built-in commands that report on the console in place of acting. Two of them read
 * project data, one prints a fixed text, and RefreshComType2 compares the drawing with the
 * project. Entities are opened for reading only, and a report reflects the project and the drawing
 * at the moment the command runs.
 */
#include "host/other_module_commands.h"

#include <vector>

#include "host/grid_report.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/ed/selection.h"
#include "platform/acad/host_console.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace qzhost {
namespace {

void Print(const std::wstring& text) { qzplat::HostConsole::Instance().Print(L"\n" + text); }

void GridReport() {
  CAccessProject_EditOtherItemTable table;
  const auto rows = table.GetDataSet();
  // Null is treated as a failed read; a non-null set goes on to the report, whatever its row
  // count.
  if (!rows) {
    Print(L"[GridReport] 无法读取其他项目表: " + table.GetLastError().str());
    return;
  }
  const auto floors = CProjectFloorOpr::GetSortDataSet();
  qzplat::HostConsole::Instance().Print(GridReportText(*rows, floors.get()));
}

void CustomSteel() {
  const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
  CString name;
  // The name is filled by the call in the condition and read only if that succeeds; otherwise the
  // floor shows as "?" while the id is still printed.
  const std::wstring floor = CProjectFloorOpr::GetFloorLCMC(floorId, name) ? name.str() + L"层" : L"?";
  Print(L"[CUSTOMSTEEL] 钢筋版的其他项目编辑由钢筋模块提供，本宿主中没有该模块。它收到的: 当前楼层 " + floor +
        L" (楼层 id " + std::to_wstring(floorId) + L")，运行模式 " +
        std::to_wstring(CQZUI_Context::Instance()->GetSoftRunMode()) + L"。");
}

void EmptyCom() {
  Print(L"[EMPTYCOM] 构件模块在构件类型转换之前收到 EMPTYCOM，不带任何数据；本宿主中没有该模块，未做任何事。");
}

// The component entities of the drawing whose type is not their project row's.
void RefreshComType2() {
  CAccessProject_ComponentsTable components;
  int count = 0;
  std::vector<std::wstring> differing;
  const AcDbObjectIdArray ids = qzplat::AllModelSpaceEntities();
  for (int i = 0; i < ids.length(); ++i) {
    CQzAcEntity* entity = nullptr;
    // An entity that does not open as a CQzAcEntity is passed over and not counted.
    if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    // Both values are copied out first, as the pointer must not be used after close.
    const int comId = entity->GetComId(), drawnType = entity->GetComType();
    entity->close();
    if (comId <= 0) continue;
    ++count;
    CComponentRecord record;
    // A component missing from the project is counted among the differing ones: with three
    // component entities, one missing and one of another type, the summary says 3 and 2.
    if (!components.GetComponentRecord(comId, record)) {
      differing.push_back(ids[i].handle().ascii() + L" 构件 " + std::to_wstring(comId) + L": 工程中没有此构件");
    } else if (record.comType != drawnType) {
      differing.push_back(ids[i].handle().ascii() + L" 构件 " + std::to_wstring(comId) + L": 图中类型 " +
                          std::to_wstring(drawnType) + L"，工程中类型 " + std::to_wstring(record.comType));
    }
  }
  Print(L"[RefreshComType2] 构件模块在构件类型转换之后收到 RefreshComType2，按工程数据刷新当前图纸的构件；本宿主中没有该模块。"
        L"当前图纸有 " + std::to_wstring(count) + L" 个构件图元，类型与工程数据不同的有 " +
        std::to_wstring(differing.size()) + L" 个" + (differing.empty() ? L"。" : L":"));
  // The lines were collected so that the summary with its totals can come first.
  for (const std::wstring& line : differing) Print(L"  " + line);
}

}  // namespace

void AddOtherModuleCommands() {
  auto& line = qzplat::CommandLine::Instance();
  line.AddBuiltIn(L"GridReport", [](const std::vector<std::wstring>&) { GridReport(); });
  line.AddBuiltIn(L"CUSTOMSTEEL", [](const std::vector<std::wstring>&) { CustomSteel(); });
  line.AddBuiltIn(L"EMPTYCOM", [](const std::vector<std::wstring>&) { EmptyCom(); });
  line.AddBuiltIn(L"RefreshComType2", [](const std::vector<std::wstring>&) { RefreshComType2(); });
}

}  // namespace qzhost
