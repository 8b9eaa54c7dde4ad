#include "suite/qzlogic/CreateEntityPubFun.h"

#include <cmath>
#include <memory>

#include "platform/text/crt.h"
#include "suite/qzprojdata/vectorgraph/UIFunction_VectorParms.h"
#include "suite/qzprojdb/CProjectComponentsOpr.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/CProject_ManageVectorGraph.h"

namespace {

constexpr int kCircleChords = 64;

struct Section {
  qzsuite::vectorgraph::GraphOutline outline;
  std::unique_ptr<NDataModelDataSet> parms;  // the graph's, overridden by the component's own
};

bool ReadSection(int comId, Section& section) {
  const bool rebar = CProjectVar::Instance()->GetRunMode() == 1;
  const int vectorId = rebar ? CProjectComponentsOpr::GetVectorID_Gj(comId) : CProjectComponentsOpr::GetVectorID(comId);
  std::vector<BYTE> data;
  int size = 0;
  const int found = rebar ? CProject_ManageVectorGraph::GetGJVectorData(vectorId, data, size)
                          : CProject_ManageVectorGraph::GetSLVectorData(vectorId, data, size);
  if (!found) return false;
  section.outline = qzsuite::vectorgraph::ParseOutline(data.data(), size);
  section.parms = UIFunction::GetVectorParms(data.data(), size);
  NDataModelDataSet* own = nullptr;
  CProjectComponentsOpr::GetVectorParmDataSet(comId, own);
  std::unique_ptr<NDataModelDataSet> owned(own);
  if (owned)
    for (int r = 1; r <= section.parms->GetRowCount(); ++r) {
      const CString name = section.parms->GetAsString(L"parmname", r);
      for (int k = 1; k <= owned->GetRowCount(); ++k)
        if (owned->GetAsString(L"parmname", k) == name) {
          section.parms->SetAsString(L"parmvalue", r, owned->GetAsString(L"parmvalue", k));
          break;
        }
    }
  return true;
}

double ValueOf(const NDataModelDataSet& parms, const CString& name) {
  for (int r = 1; r <= parms.GetRowCount(); ++r)
    if (parms.GetAsString(L"parmname", r) == name) return _wtof(parms.GetAsString(L"parmvalue", r));
  return 0.0;
}

}  // namespace

int CreateEntityPubFun::GetSectionPolyLine(int comId, const AcGePoint3d& origin, const AcGeVector3d& direction,
                                           std::vector<AcGePoint3dArray>& sections) {
  sections.clear();
  if (!(std::fabs(direction.x) < 1e-9 && std::fabs(direction.y) < 1e-9 && direction.z > 0)) return 0;
  Section section;
  if (!ReadSection(comId, section)) return 0;
  using qzsuite::vectorgraph::OutlineKind;
  AcGePoint3dArray points;
  switch (section.outline.kind) {
    case OutlineKind::Rect: {
      const double w = ValueOf(*section.parms, section.outline.first);
      const double h = ValueOf(*section.parms, section.outline.second);
      if (!(w > 0) || !(h > 0)) return 0;
      points.append(origin + AcGeVector3d(-w / 2, -h / 2, 0));
      points.append(origin + AcGeVector3d(w / 2, -h / 2, 0));
      points.append(origin + AcGeVector3d(w / 2, h / 2, 0));
      points.append(origin + AcGeVector3d(-w / 2, h / 2, 0));
      break;
    }
    case OutlineKind::Circle: {
      const double r = ValueOf(*section.parms, section.outline.first);
      if (!(r > 0)) return 0;
      for (int i = 0; i < kCircleChords; ++i) {
        const double a = 2.0 * M_PI * i / kCircleChords;
        points.append(origin + AcGeVector3d(r * std::cos(a), r * std::sin(a), 0));
      }
      break;
    }
    case OutlineKind::Poly:
      for (const auto& [x, y] : section.outline.points) points.append(origin + AcGeVector3d(x, y, 0));
      break;
    case OutlineKind::None:
      return 0;
  }
  sections.push_back(points);
  return 1;
}

int CreateEntityPubFun::GetRoundSectionDiameter(int comId, double& diameter) {
  Section section;
  if (!ReadSection(comId, section) || section.outline.kind != qzsuite::vectorgraph::OutlineKind::Circle) return 0;
  const double r = ValueOf(*section.parms, section.outline.first);
  if (!(r > 0)) return 0;
  diameter = 2.0 * r;
  return 1;
}
