/*
 * Answers questions about drawn beams and slabs: component ids, the pieces of a whole beam,
 * stacked duplicates and the plane of a slab. The duplicate lists differ just in the kind number
 * passed to one common search. Slab planes are worked out from component parameters in degrees,
 * not from the drawn shape.
 */
#include "suite/qzbeammodel/CLiangExport.h"

#include <cmath>
#include <cwchar>

#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzlogic/QzStackedRepeat.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzrebarproj/GroupFun.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A parameter in degrees: 1 read, 0 absent or blank, -1 not a number.
int Degrees(int comId, const wchar_t* name, double& value) {
  // Value is written only on success, so a caller's default survives an absent or blank parameter.
  // The whole trimmed text must be a number: "30" reads as 30, while "30x" gives -1.
  CString text;
  if (comId < 0 || !CComponentsContainer::GetComAttribute(comId, name, text)) return 0;
  text.Trim();
  if (text.IsEmpty()) return 0;
  wchar_t* end = nullptr;
  const double v = std::wcstod(text.GetString(), &end);
  if (end == text.GetString() || *end != L'\0' || !std::isfinite(v)) return -1;
  value = v;
  return 1;
}

}  // namespace

int CLiangExport::GetComId(const AcDbObjectId& id) {
  int comId = -1;
  SLPubFun::GetComIdFromObjId(id, comId);
  return comId;
}

void CLiangExport::GetRepeated_Liang(std::vector<SLPubFun::ErrorInfo>& found) { QzFindStackedRepeats({28}, found); }

void CLiangExport::GetRepeated_LianLiang(std::vector<SLPubFun::ErrorInfo>& found) {
  QzFindStackedRepeats({30}, found);
}

void CBanExport::GetBanRepeated(std::vector<SLPubFun::ErrorInfo>& found) { QzFindStackedRepeats({20}, found); }

void CBanExport::GetMTJCRepeated(std::vector<SLPubFun::ErrorInfo>&) {}

// The beam is opened just to confirm its kind; the pieces come from its group. Members of other
// kinds are passed over without failing the call.
int CLiangExport::GetLiang(const AcDbObjectId& beam, AcArray<AcDbObjectId>& pieces) {
  {
    TQzAcDbOpenAcTion<CQzAcLiangZZ> zz(beam);
    if (!zz) return 0;
  }
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  if (!GroupFun::GetGroup(beam, group, members)) return 0;
  int added = 0;
  for (const AcDbObjectId& id : members) {
    if (id == beam) continue;
    TQzAcDbOpenAcTion<CQzAcLiang> piece(id);
    if (!piece) continue;
    pieces.append(id);
    ++added;
  }
  return added;
}

// Both outputs are written only when 1 is returned. A slab without a component id counts as flat,
// since its parameters read as absent and the zeros stay.
int CBanExport::GetBanInfo(const AcDbObjectId& slab, AcGeVector3d& normal, int& kind) {
  int comId = -1;
  {
    TQzAcDbOpenAcTion<CQzAcBan> ban(slab);
    if (!ban) return 0;
    comId = ban->GetComId();
  }
  double slope = 0, direction = 0;
  if (Degrees(comId, L"pdjd", slope) < 0 || Degrees(comId, L"pdfx", direction) < 0) return 0;
  if (slope < 0 || slope >= 90) return 0;
  // A slope of 30 with direction 0 rises toward +x and gives the normal (-0.5, 0, 0.866). As the
  // slope is below 90, the z part stays positive and the normal points up.
  const double a = slope * kPi / 180, d = direction * kPi / 180;
  // Rising toward d: the normal leans the other way.
  normal = AcGeVector3d(-std::sin(a) * std::cos(d), -std::sin(a) * std::sin(d), std::cos(a));
  kind = slope == 0 ? 0 : 1;
  return 1;
}
