/*
 * Columns in the component type cache are judged one after another: the rebar page is read into
 * the fields of this object, the section is measured, and Offends compares both with the limits.
 * The fields are shared by all columns, so ReadColumnRebar clears them first, and Offends only
 * means something after a successful read of the same column. A column gets at most one finding,
 * however many limits it breaks.
 */
#include "modelcheck/detailing/CheckZhuGJError.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "modelcheck/engine/CheckContext.h"
#include "modelcheck/engine/ComponentCaches.h"
#include "platform/text/crt.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzlogic/CreateEntityPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace CheckEntAttr {

void CCheckZhuGJError::ParseStirrup(const CString& text, int& diameter, int& s1, int& s2) {
  diameter = s1 = s2 = 0;
  const int at = text.Find(L'@');
  // Without "@" there is neither a diameter nor a spacing to read.
  if (at < 0) return;
  // The first character is skipped as the grade letter. In "A8@100/200" the "@" is at 2 and the
  // slash at 6, which gives 8, then 100 from positions 3 to 5 and 200 from position 7 on.
  diameter = _wtoi(text.Mid(1, at - 1));
  const int slash = text.Find(L'/');
  if (slash >= 0) {
    s1 = _wtoi(text.Mid(at + 1, slash - at - 1));
    s2 = _wtoi(text.Mid(slash + 1));
  } else {
    s1 = _wtoi(text.Mid(at + 1));
  }
}

int CCheckZhuGJError::FindGradeLetter(const CString& group) {
  for (int i = 0; i < group.GetLength(); ++i)
    if (group.GetAt(i) >= L'A' && group.GetAt(i) <= L'Z') return i;
  return 0;
}

void CCheckZhuGJError::ParseBarDiameters(const CString& text, int& max, int& min) {
  if (text.IsEmpty()) return;
  CStringArray groups;
  QzMfc::Fun::Split(text, L"+", groups);
  for (int i = 0; i < groups.GetSize(); ++i) {
    const int d = _wtoi(groups[i].Mid(FindGradeLetter(groups[i]) + 1));
    // The first group replaces whatever the caller held, so old values do not mix in. "4C25+8C20"
    // sets both to 25, then the second group lowers min to 20.
    if (i == 0) {
      max = min = d;
    } else {
      max = std::max(max, d);
      min = std::min(min, d);
    }
  }
}

int CCheckZhuGJError::ReadColumnRebar(int comId) {
  allMax = allMin = cornerMax = cornerMin = bSideMax = bSideMin = hSideMax = hSideMin = 0;
  stirrupDia = spacing1 = spacing2 = 0;
  std::unique_ptr<NDataModelDataSet> set = CQZUI_Context::Instance()->GetComponentJZBZ_UI(comId);
  if (!set) return 0;
  // Hidden rows have to be filtered out before the loop, or their texts would overwrite the values
  // in use.
  set->SetFilter(L"Hide", L"=", L"0");
  set->DoFilter();
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    const CString name = set->GetAsString(L"parmname", r);
    const CString text = set->GetAsString(L"parmvalue", r);
    if (name == L"kj") {
      // An empty stirrup text ends the read as failed. A page without this row still returns 1 but
      // leaves stirrupDia 0, which CheckProject skips as well.
      if (text.IsEmpty()) return 0;
      ParseStirrup(text, stirrupDia, spacing1, spacing2);
    } else if (name == L"qbzj") {
      ParseBarDiameters(text, allMax, allMin);
    } else if (name == L"jj") {
      ParseBarDiameters(text, cornerMax, cornerMin);
    } else if (name == L"bzbj") {
      ParseBarDiameters(text, bSideMax, bSideMin);
    } else if (name == L"hzbj") {
      ParseBarDiameters(text, hSideMax, hSideMin);
    }
  }
  return 1;
}

int CCheckZhuGJError::GetSectionMinEdge(int comId, double& minEdge) {
  minEdge = 0.0;
  // A round section's outline is a chain of short chords; its side is its
  // diameter.
  double diameter = 0.0;
  if (CreateEntityPubFun::GetRoundSectionDiameter(comId, diameter)) {
    minEdge = diameter;
    return 1;
  }
  std::vector<AcGePoint3dArray> sections;
  if (CreateEntityPubFun::GetSectionPolyLine(comId, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), sections) != 1)
    return 0;
  if (sections.empty() || sections.front().length() < 3) return 0;
  const AcGePoint3dArray& p = sections.front();
  // A negative value marks that no side has been measured yet, so the first one is taken whatever
  // its length.
  double shortest = -1.0;
  for (int i = 0; i < p.length(); ++i) {
    const AcGePoint3d& a = p[i];
    // The modulo joins the last point back to the first, so the closing side is measured too.
    const AcGePoint3d& b = p[(i + 1) % p.length()];
    const double d = std::hypot(b.x - a.x, b.y - a.y);
    if (shortest < 0 || d < shortest) shortest = d;
  }
  minEdge = shortest;
  return 1;
}

namespace {

// The largest (smallest) of the values that are set; 0 when none is.
int LargestSet(std::initializer_list<int> values) {
  int best = 0;
  for (int v : values)
    if (v != 0) best = std::max(best, v);
  return best;
}
int SmallestSet(std::initializer_list<int> values) {
  int best = 0;
  for (int v : values)
    if (v != 0 && (best == 0 || v < best)) best = v;
  return best;
}

}  // namespace

bool CCheckZhuGJError::Offends(bool hasSection, double minEdge) const {
  // A bar group that is not given is no bar of 0 mm: only the groups given count.
  const int largest = allMax != 0 ? allMax : LargestSet({cornerMax, bSideMax, hSideMax});
  // The least stirrup diameter holds whatever bars are given.
  if (stirrupDia < minStirrupDia) return true;
  // Multiplying avoids integer division: with a 25 mm bar a 6 mm stirrup gives 24 and offends,
  // while 25 / 4 would truncate to 6 and let it pass.
  if (largest != 0 && 4 * stirrupDia < largest) return true;
  if (!hasSection) return false;
  // The wider of the two spacings decides; a second spacing of 0 means that none was given.
  const int spacing = spacing2 != 0 ? std::max(spacing1, spacing2) : spacing1;
  const int smallest = allMin != 0 ? allMin : SmallestSet({cornerMin, bSideMin, hSideMin});
  // Without any bar diameter none of the spacing limits is applied.
  if (smallest == 0) return false;
  // With a smallest bar of 12 the bar limit is 15 * 12 = 180, so a spacing of 200 offends; with 14
  // it is 210 and 200 passes that test.
  return spacing > maxSpacing || spacing > minEdge || spacing > spacingFactor * smallest;
}

void CCheckZhuGJError::CheckProject(CheckFindingList& out) {
  // The loop below walks g_comTypeCache, so the caches are refreshed first.
  RefreshComponentCaches();
  CFloorShowIds floors;
  floors.LoadFromProject();
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    if (g_comTypeCache.GetValueAt(i) != 201) continue;
    // Without a context no column counts as in scope and nothing is reported.
    if (!context || !context->IsComInScope(id, 122)) continue;
    if (!ReadColumnRebar(id) || stirrupDia == 0) continue;
    double minEdge = 0.0;
    const bool hasSection = GetSectionMinEdge(id, minEdge) == 1;
    if (!Offends(hasSection, minEdge)) continue;
    ComIdErrorInfo info;
    // The message is written after the filling has succeeded; a column that cannot be filled in
    // gives no finding.
    if (!FillErrorInfoFromCom(id, info, floors)) continue;
    info.message.Format(L"%s箍筋信息与规范不符", CSLComponentManager::Instance()->GetComName(id));
    out.Add(info);
  }
}

CCheckAttr* MakeCCheckZhuGJError() { return new CCheckZhuGJError; }

}  // namespace CheckEntAttr
