/*
 * Writes highlight changes to the console and adds two commands that change the view variables and
 * the current floor. AddViewCommands installs PrintHighlight as the observer and registers Zoom
 * and SwitchFloor; RemoveViewRecording takes only the observer away. Both commands check their
 * words before changing anything, and print a message when they refuse.
 */
#include "host/view_commands.h"

#include <cmath>
#include <cwchar>
#include <filesystem>
#include <sstream>

#include "host/current_drawing.h"
#include "platform/acad/db/entity.h"
#include "platform/acad/db/highlight_observer.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/ed/system_variables.h"
#include "platform/acad/host_console.h"
#include "suite/qzdrawer/CDisableFloor_Ctrl.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace qzhost {
namespace {

void PrintHighlight(const AcDbEntity& entity, bool on) {
  // Stays "?" when no open document holds the entity's database.
  std::wstring drawing = L"?";
  if (AcApDocument* doc = acDocManager->document(entity.database()))
    drawing = std::filesystem::path(doc->fileName()).filename().wstring();
  qzplat::HostConsole::Instance().Print(std::wstring(on ? L"\n[highlight] " : L"\n[unhighlight] ") + drawing + L" " +
                                        entity.objectId().handle().ascii());
}

// "x,y,z" (z optional): true with the numbers, all finite.
bool ReadPoint(const std::wstring& word, double& x, double& y, double& z) {
  std::wstringstream in(word);
  wchar_t c1 = 0, c2 = 0;
  // "10,20" leaves z at 0, but "10,20," fails, since a second comma must be followed by a number.
  z = 0;
  if (!(in >> x >> c1 >> y) || c1 != L',') return false;
  if (in >> c2) {
    if (c2 != L',' || !(in >> z)) return false;
  }
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

void Zoom(const std::vector<std::wstring>& words) {
  auto& vars = qzplat::SystemVariables::Instance();
  double x0, y0, z0, x1, y1, z1;
  if (words.size() == 3 && (words[0] == L"w" || words[0] == L"W") && ReadPoint(words[1], x0, y0, z0) &&
      ReadPoint(words[2], x1, y1, z1)) {
    // The corners may come in either order: 0,0 and 100,50 give centre 50,25 and size 50, the
    // height alone.
    vars.Assign(L"VIEWCTR", qzplat::SysVarValue::Point3d((x0 + x1) / 2, (y0 + y1) / 2, 0));
    vars.Assign(L"VIEWSIZE", qzplat::SysVarValue::Real(std::fabs(y1 - y0)));
    return;
  }
  if (words.size() == 3 && (words[0] == L"c" || words[0] == L"C") && ReadPoint(words[1], x0, y0, z0)) {
    wchar_t* end = nullptr;
    const double h = std::wcstod(words[2].c_str(), &end);
    // The whole word must be a number above 0: "12abc" stops at the "a" and is refused.
    if (end != words[2].c_str() && *end == L'\0' && std::isfinite(h) && h > 0) {
      vars.Assign(L"VIEWCTR", qzplat::SysVarValue::Point3d(x0, y0, z0));
      vars.Assign(L"VIEWSIZE", qzplat::SysVarValue::Real(h));
      return;
    }
  }
  qzplat::HostConsole::Instance().Print(L"\n缩放参数无效。");
}

void SwitchFloor(const std::vector<std::wstring>& words) {
  auto& console = qzplat::HostConsole::Instance();
  if (CDisableFloor_Ctrl::IsFloorSwitchDisabled()) {
    console.Print(L"\n当前不能切换楼层。");
    return;
  }
  wchar_t* end = nullptr;
  const long id = words.empty() ? 0 : std::wcstol(words[0].c_str(), &end, 10);
  // The empty test comes first because end is still null when there is no word to parse. "3x", "0"
  // and "-1" are refused too.
  if (words.empty() || end == words[0].c_str() || *end != L'\0' || id <= 0) {
    console.Print(L"\n需要楼层编号。");
    return;
  }
  // The floor must be set first, as the next call opens the drawing of whichever floor is current.
  CSLComponentManager::Instance()->SetCurFloorID(static_cast<int>(id));
  OpenCurrentFloorDrawing();
  if (AcApDocument* doc = acDocManager->curDocument())
    console.Print(L"\n当前图纸: " + std::filesystem::path(doc->fileName()).filename().wstring());
}

}  // namespace

void AddViewCommands() {
  qzplat::SetHighlightObserver(PrintHighlight);
  auto& line = qzplat::CommandLine::Instance();
  line.AddBuiltIn(L"ZOOM", Zoom);
  line.AddBuiltIn(L"HOSTFLOOR", SwitchFloor);
}

void RemoveViewRecording() { qzplat::SetHighlightObserver(nullptr); }

}  // namespace qzhost
