#include "host/floor_list_command.h"

#include <cmath>
#include <memory>
#include <set>
#include <sstream>

#include "platform/acad/db/block_table.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/host_console.h"
#include "platform/text/crt.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/floordwg/CFloorDwg_Control.h"

namespace qzhost {
namespace {

void Print(const std::wstring& text) { qzplat::HostConsole::Instance().Print(L"\n" + text); }

std::wstring Num(double v) {
  std::wostringstream out;
  out << std::round(v) + 0.0;
  return out.str();
}

std::wstring Point(const AcGePoint3d& p) { return L"(" + Num(p.x) + L"," + Num(p.y) + L")"; }

std::wstring Geometry(const CQzAcEntity& e) {
  if (const auto* dot = CQzAcDotEnt::cast(&e))
    return L"点" + Point(dot->GetInsertPt()) + L" " + Num(dot->GetWidth()) + L"x" + Num(dot->GetHeight());
  if (const auto* line = CQzAcOneLineEnt::cast(&e))
    return L"线" + Point(line->GetStartPt()) + L"-" + Point(line->GetEndPt()) + L" 宽" + Num(line->GetWidth());
  AcDbExtents ext;
  if (e.getGeomExtents(ext) != Acad::eOk) return L"无范围";
  return L"范围" + Point(ext.minPoint()) + L"-" + Point(ext.maxPoint());
}

std::wstring ComponentLine(int comId) {
  CAccessProject_ComponentsTable coms;
  CComponentRecord rec;
  if (!coms.GetComponentRecord(comId, rec)) return L"构件" + std::to_wstring(comId) + L": 工程中没有此构件";
  std::wstring line = L"构件" + std::to_wstring(comId) + L" " + rec.comName.str() + L" 类型" +
                      std::to_wstring(rec.comType) + L" 楼层" + std::to_wstring(rec.floorId) + L": 参数";
  auto parms = CSLComponentManager::Instance()->GetComParmDataSet(comId);
  for (int r = 1; parms && r <= parms->GetRowCount(); ++r)
    line += L" " + parms->GetAsString(L"parmname", r).str() + L"=" + parms->GetAsString(L"parmvalue", r).str();
  auto qdde = coms.GetQDDEDataSet(comId);
  line += L"; 清单定额";
  if (!qdde || qdde->GetRowCount() == 0) line += L" 无";
  for (int r = 1; qdde && r <= qdde->GetRowCount(); ++r)
    line += L" " + qdde->GetAsString(L"code", r).str() + L" " + qdde->GetAsString(L"name", r).str();
  auto vectors = coms.GetVectorParmDataSet(comId);
  line += L"; 截面";
  if (!vectors || vectors->GetRowCount() == 0) line += L" 无";
  for (int r = 1; vectors && r <= vectors->GetRowCount(); ++r)
    line += L" " + vectors->GetAsString(L"parmname", r).str() + L"=" + vectors->GetAsString(L"parmvalue", r).str();
  const CString bz = coms.GetComponentBz(comId);
  line += L"; 备注 " + (bz.IsEmpty() ? std::wstring(L"无") : bz.str());
  BYTE* buffer = nullptr;
  int size = 0;
  CAccessProject_OwnGangjinVectorTable().GetOwnGangjinVector(comId, buffer, size);
  delete[] buffer;
  line += L"; 自有钢筋 " + std::to_wstring(size) + L"字节";
  return line;
}

void List(AcDbDatabase* db, const std::wstring& title, bool filter, double xmin, double xmax) {
  std::vector<std::wstring> lines;
  std::set<int> comIds;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk) continue;
    TQzAcDbOpenAcTion<CQzAcEntity> e(id);
    if (!e) continue;
    AcDbExtents ext;
    if (filter && (e->getGeomExtents(ext) != Acad::eOk || ext.minPoint().x < xmin - 1e-6 ||
                   ext.maxPoint().x > xmax + 1e-6))
      continue;
    std::wstring line = L"  " + id.handle().ascii() + L" " + e->isA()->name() + L" " + e->GetName().str() +
                        L" 构件" + std::to_wstring(e->GetComId()) + L" 楼层" + std::to_wstring(e->GetFloorId()) +
                        L" 标高" + Num(e->GetDiBG()) + L"~" + Num(e->GetDingBG()) + L" " + Geometry(*e.Get());
    if (e->IsGjLocked()) line += L" 锁定";
    lines.push_back(line);
    if (e->GetComId() > 0) comIds.insert(e->GetComId());
  }
  Print(title + L": " + std::to_wstring(lines.size()) + L"个构件图元");
  for (const std::wstring& line : lines) Print(line);
  for (int comId : comIds) Print(L"  " + ComponentLine(comId));
}

void RunFloorList(const std::vector<std::wstring>& args) {
  if (args.empty()) {
    Print(L"用法: HOSTFLOORLIST <楼层编号>|. [最小x [最大x]]");
    return;
  }
  const bool filter = args.size() > 1;
  const double xmin = filter ? _wtof(args[1].c_str()) : 0.0;
  const double xmax = args.size() > 2 ? _wtof(args[2].c_str()) : 1e300;
  if (args[0] == L".") {
    AcApDocument* doc = acDocManager->curDocument();
    if (!doc) {
      Print(L"没有打开的图纸。");
      return;
    }
    List(doc->database(), L"当前图纸(楼层" + std::to_wstring(CSLComponentManager::Instance()->GetCurFloorID()) + L")",
         filter, xmin, xmax);
    return;
  }
  const int floor = _wtoi(args[0].c_str());
  CString path;
  if (!CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(floor, path)) {
    Print(L"没有楼层" + args[0] + L"。");
    return;
  }
  AcDbDatabase db(false, true);
  const Acad::ErrorStatus es = db.readDwgFile(path);
  if (es != Acad::eOk) {
    Print(L"楼层" + args[0] + L"的图纸无法读取。");
    return;
  }
  List(&db, L"楼层" + args[0] + L"的图纸文件", filter, xmin, xmax);
}

}  // namespace

void AddFloorListCommand() { qzplat::CommandLine::Instance().AddBuiltIn(L"HOSTFLOORLIST", RunFloorList); }

}  // namespace qzhost
