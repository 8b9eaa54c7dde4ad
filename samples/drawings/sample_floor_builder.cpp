#include "samples/drawings/sample_floor_builder.h"

#include <algorithm>
#include <cwchar>
#include <map>

#include "platform/acad/db/acdb.h"
#include "suite/qzentities/Qzentities.h"

namespace {

// Depths the roster does not give, in mm: beam depth, slab, raft and footing thickness,
// door and window heights.
constexpr double kBeamDepth = 600.0;
constexpr double kSlabThickness = 120.0;
constexpr double kRaftThickness = 500.0;
constexpr double kFootingThickness = 600.0;
constexpr double kDoorHeight = 2100.0;
constexpr double kWindowSill = 900.0;
constexpr double kWindowHeight = 1500.0;

struct Family {
  int family;
  const wchar_t* layer;
  Adesk::UInt16 color;
};
constexpr Family kFamilies[] = {
    {1, L"QZ_梁", 1}, {2, L"QZ_柱", 2}, {3, L"QZ_墙", 3}, {4, L"QZ_板", 4}, {5, L"QZ_基础", 5}, {6, L"QZ_门窗", 6},
};
// Layers of what is no component: the axis grid and the rebar drawn in plan.
constexpr Family kOtherLayers[] = {{0, L"QZ_轴网", 1}, {0, L"QZ_钢筋", 7}};

class FloorBuilder {
 public:
  FloorBuilder(const SampleFloor& floor, std::wstring& message)
      : floor_(floor), message_(message), db_(std::make_unique<AcDbDatabase>(true, true)) {}

  bool build(const std::vector<SampleComponent>& all) {
    makeLayers();
    std::vector<const SampleComponent*> mine;
    for (const SampleComponent& c : all)
      if (c.floorId == floor_.id) mine.push_back(&c);
    // Openings and attached components need their hosts, so they come last.
    std::stable_partition(mine.begin(), mine.end(),
                          [](const SampleComponent* c) { return c->shape != L"opening" && c->shape != L"attached"; });
    for (const SampleComponent* c : mine)
      if (c->shape == L"rect") columns_.push_back(c);
    for (const SampleComponent* c : mine)
      if (!add(*c)) return false;
    return true;
  }

  std::unique_ptr<AcDbDatabase> take() { return std::move(db_); }

  // ==== drawing extras (model check: detailing rules) ====
  bool applyExtras(const std::vector<SampleExtra>& extras) {
    for (const SampleExtra& x : extras) {
      const auto main = byComId_.find(x.comId);
      if (main == byComId_.end()) continue;  // another floor's
      const auto beam = beamByComId_.find(x.comId);
      const AcDbObjectId id = beam != beamByComId_.end() ? beam->second : main->second;
      CQzAcEntity* ent = nullptr;
      if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) return failExtra(x, L"the entity does not open");
      const bool ok = applyExtra(*ent, x);
      ent->close();
      if (!ok) return false;
    }
    return true;
  }
  // ==== end of drawing extras ====

 private:
  double bottom() const { return floor_.bottomMm; }
  double top() const { return floor_.bottomMm + floor_.heightMm; }

  void makeLayers() {
    AcDbLayerTable* layers = nullptr;
    db_->getLayerTable(layers, AcDb::kForWrite);
    for (const Family& f : kFamilies) {
      auto* rec = new AcDbLayerTableRecord();
      rec->setName(f.layer);
      rec->setColor(AcCmColor(f.color));
      layers->add(rec);
      rec->close();
    }
    layers->close();
  }

  bool fail(const SampleComponent& c, const std::wstring& what) {
    message_ = L"components.tsv:" + std::to_wstring(c.line) + L": " + what;
    return false;
  }

  AcDbObjectId append(CQzAcEntity* ent, const SampleComponent& c, double lo, double hi) {
    ent->SetComId(c.comId);
    ent->SetFloorId(c.floorId);
    ent->SetName(CString(c.name));
    ent->SetBG(lo, hi);
    ent->setLayer(SampleLayerOf(c.comType).c_str());
    AcDbBlockTable* table = nullptr;
    db_->getBlockTable(table);
    AcDbBlockTableRecord* model = nullptr;
    table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    table->close();
    AcDbObjectId id;
    const Acad::ErrorStatus es = model->appendAcDbEntity(id, ent);
    model->close();
    if (es != Acad::eOk) {
      delete ent;
      return AcDbObjectId::kNull;
    }
    ent->close();
    byComId_[c.comId] = id;
    return id;
  }

  // The layers of what is no component are made when first needed, after
  // the components before them, so that those keep their handles.
  void ensureLayer(const wchar_t* name) {
    AcDbLayerTable* layers = nullptr;
    db_->getLayerTable(layers, AcDb::kForWrite);
    if (!layers->has(name)) {
      for (const Family& f : kOtherLayers) {
        if (std::wstring(f.layer) != name) continue;
        auto* rec = new AcDbLayerTableRecord();
        rec->setName(f.layer);
        rec->setColor(AcCmColor(f.color));
        layers->add(rec);
        rec->close();
      }
    }
    layers->close();
  }

  bool appendPlain(AcDbEntity* ent) {
    AcDbBlockTable* table = nullptr;
    db_->getBlockTable(table);
    AcDbBlockTableRecord* model = nullptr;
    table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    table->close();
    AcDbObjectId id;
    const Acad::ErrorStatus es = model->appendAcDbEntity(id, ent);
    model->close();
    if (es != Acad::eOk) {
      delete ent;
      return false;
    }
    ent->close();
    return true;
  }

  bool add(const SampleComponent& c) {
    const std::vector<double>& v = c.numbers;
    if (c.shape == L"axis") {
      ensureLayer(L"QZ_轴网");
      auto* line = new AcDbLine(AcGePoint3d(v[0], v[1], 0), AcGePoint3d(v[2], v[3], 0));
      line->setLayer(L"QZ_轴网");
      return appendPlain(line) || fail(c, L"the axis line could not be added");
    }
    if (c.shape == L"slabbar") {
      ensureLayer(L"QZ_钢筋");
      auto* bar = new CQzAcBanJin();
      AcDbPolyline region;
      for (std::size_t i = 1; i + 1 < v.size(); i += 2)
        region.addVertexAt(static_cast<unsigned int>(i / 2), AcGePoint2d(v[i], v[i + 1]));
      region.setClosed(true);
      bar->SetOutline(region);
      bar->SetBarLayer(static_cast<int>(v[0]));
      bar->SetBarText(CString(c.name));
      bar->SetFloorId(c.floorId);
      bar->SetBG(top() - kSlabThickness, top());
      bar->setLayer(L"QZ_钢筋");
      return appendPlain(bar) || fail(c, L"the slab rebar could not be added");
    }
    std::unique_ptr<CQzAcEntity> made(CQzClassFactory::Instance()->Create(c.comType));
    if (!made) return fail(c, L"no entity class draws type " + std::to_wstring(c.comType));
    const std::vector<double>& n = c.numbers;
    if (c.shape == L"rect") {
      CQzAcDotEnt* dot = CQzAcDotEnt::cast(made.get());
      if (!dot) return fail(c, L"a rect needs a point component type");
      dot->SetInsertPt(AcGePoint3d(n[0], n[1], 0));
      if (dot->SetSize(n[2], n[3]) != Acad::eOk) return fail(c, L"a rect needs a positive size");
      const bool foundation = c.comType / 100 == 5;
      return !append(made.release(), c, foundation ? bottom() - kFootingThickness : bottom(),
                     foundation ? bottom() : top()).isNull();
    }
    if (c.shape == L"line") {
      const AcGePoint3d a(n[0], n[1], 0), b(n[2], n[3], 0);
      if (a.isEqualTo(b) || n[4] < 0) return fail(c, L"a line needs two points and a width");
      if (CQzAcLiangZZ* beam = CQzAcLiangZZ::cast(made.get())) {
        if (!(n[4] > 0)) return fail(c, L"a beam needs a width");
        made.release();
        return addBeam(beam, c, a, b, n[4]);
      }
      CQzAcOneLineEnt* line = CQzAcOneLineEnt::cast(made.get());
      if (!line) return fail(c, L"a line needs a line component type");
      if (n.size() > 5) return fail(c, L"only a beam's pieces can be lowered");
      line->SetCentLine(a, b);
      // A width of 0 is drawn as none: the component then has no outline.
      if (n[4] > 0) line->SetWidth(n[4]);
      return !append(made.release(), c, bottom(), top()).isNull();
    }
    if (c.shape == L"mline") return addMultiLine(c);
    if (c.shape == L"attached") return addAttached(made, c);
    if (c.shape == L"poly") {
      CQzAcAreaEnt* area = CQzAcAreaEnt::cast(made.get());
      if (!area) return fail(c, L"a poly needs an area component type");
      AcDbPolyline outline;
      for (std::size_t i = 0; i + 1 < n.size(); i += 2)
        outline.addVertexAt(static_cast<unsigned int>(i / 2), AcGePoint2d(n[i], n[i + 1]));
      outline.setClosed(true);
      area->SetOutline(outline);
      const bool raft = CQzAcMtjc::cast(area) != nullptr;
      area->SetHD(raft ? kRaftThickness : kSlabThickness);
      return !append(made.release(), c, raft ? bottom() - kRaftThickness : top() - kSlabThickness,
                     raft ? bottom() : top()).isNull();
    }
    if (c.shape == L"free") return addFreeOpening(made, c);
    // An opening: host comid, offset from the wall's start, width.
    CQzAcDwhEnt* dwh = CQzAcDwhEnt::cast(made.get());
    if (!dwh) return fail(c, L"an opening needs a door or window type");
    const auto host = byComId_.find(static_cast<int>(n[0]));
    CQzAcWall* wall = nullptr;
    if (host == byComId_.end() || acdbOpenObject(wall, host->second, AcDb::kForRead) != Acad::eOk)
      return fail(c, L"the opening's wall " + std::to_wstring(static_cast<int>(n[0])) + L" is not on this floor");
    const AcGePoint3d ws = wall->GetStartPt(), we = wall->GetEndPt();
    const double thickness = wall->GetQH();
    wall->close();
    const double length = ws.distanceTo(we);
    if (n[1] < 0 || !(n[2] > 0) || n[1] + n[2] > length) return fail(c, L"the opening does not fit in its wall");
    const AcGeVector3d dir = (we - ws).normal();
    dwh->SetCentLine(ws + dir * n[1], ws + dir * (n[1] + n[2]));
    dwh->SetWidth(thickness);
    dwh->SetOffset(n[1]);
    dwh->SetHostObjId(host->second);
    const bool window = c.comType == 602;
    // Optional fourth and fifth numbers: the height and the sill.
    const double height = n.size() > 3 ? n[3] : (window ? kWindowHeight : kDoorHeight);
    const double sill = n.size() > 4 ? n[4] : (window ? kWindowSill : 0.0);
    if (!(height > 0) || sill < 0) return fail(c, L"the opening needs a positive height");
    const double lo = bottom() + sill;
    return !append(made.release(), c, lo, lo + height).isNull();
  }

  // A component along a polyline: WIDTH, then its centre's vertices.
  bool addMultiLine(const SampleComponent& c) {
    const std::vector<double>& n = c.numbers;
    auto multi = std::make_unique<CQzAcMultiLineEnt>();
    AcDbPolyline centre;
    for (std::size_t i = 1; i + 1 < n.size(); i += 2)
      centre.addVertexAt(static_cast<unsigned int>(i / 2), AcGePoint2d(n[i], n[i + 1]));
    if (multi->SetCentPoly(centre) != Acad::eOk || multi->SetWidth(n[0]) != Acad::eOk)
      return fail(c, L"an mline needs a width and two vertices at least");
    multi->SetComType(c.comType);
    return !append(multi.release(), c, bottom(), top()).isNull();
  }

  // A door, window or lintel on its own centre line, attached to the
  // component of HOSTCOMID (0: none): HOST X1 Y1 X2 Y2 WIDTH [HEIGHT SILL].
  bool addAttached(std::unique_ptr<CQzAcEntity>& made, const SampleComponent& c) {
    const std::vector<double>& n = c.numbers;
    CQzAcOneLineEnt* line = CQzAcOneLineEnt::cast(made.get());
    if (!line) return fail(c, L"an attached component needs a line component type");
    if (line->SetCentLine(AcGePoint3d(n[1], n[2], 0), AcGePoint3d(n[3], n[4], 0)) != Acad::eOk ||
        line->SetWidth(n[5]) != Acad::eOk)
      return fail(c, L"an attached component needs two points and a width");
    const int hostComId = static_cast<int>(n[0]);
    if (hostComId != 0) {
      const auto host = byComId_.find(hostComId);
      if (host == byComId_.end()) return fail(c, L"the host " + std::to_wstring(hostComId) + L" is not on this floor");
      line->SetHostObjId(host->second);
    }
    const bool opening = CQzAcDwhEnt::cast(line) != nullptr, window = c.comType == 602;
    const double height = n.size() > 6 ? n[6] : (!opening ? 200.0 : window ? kWindowHeight : kDoorHeight);
    const double sill = n.size() > 7 ? n[7] : (!opening ? kDoorHeight : window ? kWindowSill : 0.0);
    if (!(height > 0) || sill < 0) return fail(c, L"the attached component needs a positive height");
    return !append(made.release(), c, bottom() + sill, bottom() + sill + height).isNull();
  }

  // An opening in no wall: its centre line from (X1, Y1) to (X2, Y2), 200 wide.
  bool addFreeOpening(std::unique_ptr<CQzAcEntity>& made, const SampleComponent& c) {
    CQzAcDwhEnt* dwh = CQzAcDwhEnt::cast(made.get());
    const std::vector<double>& n = c.numbers;
    if (!dwh || n.size() < 4) return fail(c, L"a free opening needs a door or window type and two points");
    if (dwh->SetCentLine(AcGePoint3d(n[0], n[1], 0), AcGePoint3d(n[2], n[3], 0)) != Acad::eOk)
      return fail(c, L"a free opening needs two points");
    dwh->SetWidth(200);
    const bool window = c.comType == 602;
    const double lo = bottom() + (window ? kWindowSill : 0.0);
    return !append(made.release(), c, lo, lo + (window ? kWindowHeight : kDoorHeight)).isNull();
  }

  // A beam: the whole beam with its spans (split where columns stand on its
  // centre line), one drawn piece per span, and the group that ties them.
  bool addBeam(CQzAcLiangZZ* beam, const SampleComponent& c, const AcGePoint3d& a, const AcGePoint3d& b, double width) {
    const double length = a.distanceTo(b);
    const AcGeVector3d dir = (b - a).normal();
    std::vector<double> cuts{0.0, length};
    for (const SampleComponent* col : columns_) {
      const AcGePoint3d p(col->numbers[0], col->numbers[1], 0);
      const double t = (p - a).dotProduct(dir);
      if (t > 1.0 && t < length - 1.0 && (a + dir * t).distanceTo(p) <= width / 2) cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<CQzAcLiangKua> spans;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      const AcGePoint3d s = a + dir * cuts[i], e = a + dir * cuts[i + 1];
      spans.emplace_back(QzBulgeSegment{AcGePoint2d(s.x, s.y), AcGePoint2d(e.x, e.y), 0.0});
    }
    AcDbPolyline centre;
    centre.addVertexAt(0, AcGePoint2d(a.x, a.y));
    centre.addVertexAt(1, AcGePoint2d(b.x, b.y));
    beam->SetCentPoly(centre);
    beam->SetWidth(width);
    const std::size_t spanCount = spans.size();
    beam->SetKuas(std::move(spans));
    const AcDbObjectId beamId = append(beam, c, top() - kBeamDepth, top());
    if (beamId.isNull()) return fail(c, L"the beam could not be added");
    beamByComId_[c.comId] = beamId;

    AcDbObjectIdArray members{beamId};
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      auto* piece = new CQzAcLiang();
      piece->SetComType(c.comType);
      piece->SetCentLine(a + dir * cuts[i], a + dir * cuts[i + 1]);
      piece->SetWidth(width);
      // The roster's further numbers lower the pieces one by one.
      const double drop = c.numbers.size() > 5 + i ? c.numbers[5 + i] : 0.0;
      const AcDbObjectId id = append(piece, c, top() - kBeamDepth - drop, top() - drop);
      if (id.isNull()) return fail(c, L"a beam piece could not be added");
      members.append(id);
    }
    AcDbDictionary* groups = nullptr;
    db_->getGroupDictionary(groups, AcDb::kForWrite);
    auto* group = new AcDbGroup(c.name.c_str());
    AcDbObjectId groupId;
    const std::wstring name = std::wstring(kQzBeamGroupPrefix) + std::to_wstring(c.comId);
    const Acad::ErrorStatus es = groups->setAt(name.c_str(), group, groupId);
    groups->close();
    if (es != Acad::eOk) {
      delete group;
      return fail(c, L"the beam's group could not be added");
    }
    group->append(members);
    group->close();
    return spanCount > 0;
  }

  // ==== drawing extras (model check: detailing rules) ====
  bool failExtra(const SampleExtra& x, const std::wstring& what) {
    message_ = L"drawing_extras.tsv:" + std::to_wstring(x.line) + L": " + what;
    return false;
  }
  bool applyExtra(CQzAcEntity& ent, const SampleExtra& x) {
    if (x.key == L"label") return ent.SetName(CString(x.value)) == Acad::eOk || failExtra(x, L"no label");
    if (x.key == L"host") {
      const auto host = byComId_.find(static_cast<int>(std::wcstol(x.value.c_str(), nullptr, 10)));
      if (host == byComId_.end()) return failExtra(x, L"the host is not on this floor");
      return ent.SetHostObjId(host->second) == Acad::eOk || failExtra(x, L"no host");
    }
    if (x.key == L"qj") {
      CQzAcFloor* floor = CQzAcFloor::cast(&ent);
      if (!floor) return failExtra(x, L"qj needs a floor surface");
      AcArray<int> values;
      std::size_t start = 0;
      while (start <= x.value.size()) {
        const std::size_t end = x.value.find(L';', start);
        values.append(static_cast<int>(std::wcstol(x.value.substr(start, end - start).c_str(), nullptr, 10)));
        if (end == std::wstring::npos) break;
        start = end + 1;
      }
      return floor->SetQj(values) == Acad::eOk || failExtra(x, L"bad qj");
    }
    if (x.key.rfind(L"kua", 0) == 0) {
      CQzAcLiangZZ* zz = CQzAcLiangZZ::cast(&ent);
      const std::size_t dot = x.key.find(L'.');
      const int span = static_cast<int>(std::wcstol(x.key.c_str() + 3, nullptr, 10));
      if (!zz || dot == std::wstring::npos || span < 1 || span > zz->GetKuaCount())
        return failExtra(x, L"kua<N>.<field> needs a beam with span N");
      return zz->SetKuaValue(span - 1, x.key.substr(dot + 1).c_str(), CString(x.value)) == Acad::eOk ||
             failExtra(x, L"the span field cannot be set");
    }
    return failExtra(x, L"unknown key " + x.key);
  }
  std::map<int, AcDbObjectId> beamByComId_;
  // ==== end of drawing extras ====

  const SampleFloor& floor_;
  std::wstring& message_;
  std::unique_ptr<AcDbDatabase> db_;
  std::vector<const SampleComponent*> columns_;
  std::map<int, AcDbObjectId> byComId_;
};

}  // namespace

std::wstring SampleLayerOf(int comType) {
  for (const Family& f : kFamilies)
    if (f.family == comType / 100) return f.layer;
  return L"0";
}

std::unique_ptr<AcDbDatabase> BuildSampleFloor(const SampleFloor& floor, const std::vector<SampleComponent>& all,
                                               std::wstring& message) {
  return BuildSampleFloor(floor, all, {}, message);
}

std::unique_ptr<AcDbDatabase> BuildSampleFloor(const SampleFloor& floor, const std::vector<SampleComponent>& all,
                                               const std::vector<SampleExtra>& extras, std::wstring& message) {
  FloorBuilder builder(floor, message);
  if (!builder.build(all) || !builder.applyExtras(extras)) return nullptr;
  std::unique_ptr<AcDbDatabase> db = builder.take();
  db->updateExt();
  return db;
}
