#include "suite/qzaxismodel/CAxisExport.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/acad/db/line.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzlogic/SLPubFun.h"

namespace {
std::unique_ptr<CAxisPosition>& Slot() {
  static std::unique_ptr<CAxisPosition> slot;
  return slot;
}

CString Letters(std::size_t i) {
  CString s;
  do {
    s = CString(std::wstring(1, static_cast<wchar_t>(L'A' + i % 26)).c_str()) + s;
    i = i / 26;
  } while (i-- > 0);
  return s;
}
}  // namespace

void CAxisExport::GetAllAxisLine(AcArray<AcDbObjectId>& ids) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(nullptr));
  if (!it) return;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk) continue;
    TQzAcDbOpenAcTion<AcDbLine> line(id);
    if (line && CString(line->layer()).CompareNoCase(kQzAxisLayer) == 0) ids.append(id);
  }
}

CAxisPosition* CAxisPosition::Instance() {
  if (!Slot()) Slot().reset(new CAxisPosition());
  return Slot().get();
}

void CAxisPosition::Release() { Slot().reset(); }

void CAxisPosition::RegetAllAxis(AcDbDatabase*) {
  xs_.clear();
  ys_.clear();
  AcArray<AcDbObjectId> ids;
  CAxisExport::GetAllAxisLine(ids);
  for (const AcDbObjectId& id : ids) {
    TQzAcDbOpenAcTion<AcDbLine> line(id);
    if (!line) continue;
    const AcGePoint3d a = line->startPoint(), b = line->endPoint();
    if (std::fabs(a.x - b.x) < 1e-6) xs_.push_back(a.x);
    else if (std::fabs(a.y - b.y) < 1e-6) ys_.push_back(a.y);
  }
  std::sort(xs_.begin(), xs_.end());
  std::sort(ys_.begin(), ys_.end());
}

CString CAxisPosition::GetGJAxisPos(const AcDbObjectId& id, PosInfo& hint) { return GetObjAxisPos(id, hint); }

CString CAxisPosition::GetObjAxisPos(const AcDbObjectId& id, PosInfo&) {
  if (xs_.empty() || ys_.empty()) return L"";
  AcDbExtents ext;
  if (!SLPubFun::GetExtent(id, ext)) return L"";
  const double cx = (ext.minPoint().x + ext.maxPoint().x) / 2, cy = (ext.minPoint().y + ext.maxPoint().y) / 2;
  auto nearest = [](const std::vector<double>& v, double c) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
      if (std::fabs(v[i] - c) < std::fabs(v[best] - c)) best = i;
    return best;
  };
  CString s;
  s.Format(L"%d/", static_cast<int>(nearest(xs_, cx)) + 1);
  return s + Letters(nearest(ys_, cy));
}
