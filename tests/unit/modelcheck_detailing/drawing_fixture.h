// A floor drawing in memory for the drawing rules: walls, columns, beams
// with their spans, pieces and group, slabs, openings, lintels and floor
// surfaces, each with its component row, and a rule run on it as the
// engine runs it (the run context over the project's components).
#pragma once
#include <memory>
#include <vector>

#include "detailing_fixture.h"
#include "platform/acad/db/acdb.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzentities/Qzentities.h"

namespace mctest {

// Builds a floor drawing entity by entity and runs one rule on it. The drawing helpers set an
// entity's geometry and pass it to Append, which stores it in db_ and adds a component row for a
// number it has not met before. RunFloor and RecheckFloor then build the run context from those
// rows and hand db_ to the rule, so everything a rule should see must be drawn before the run.
// Helpers that draw return object ids, and later helpers such as SetSpan, Opening and Lintel
// reopen the entity by its id and close it again.
class DrawingFixture : public RuleFixture {
 protected:
  // A floor id, not a floor's number in the building. It has to be one of the ids
  // RuleFixture::SetUp adds, as PrepareContext selects floors 1 to 3.
  static constexpr int kFloor = 2;

  void SetUp() override {
    RuleFixture::SetUp();
    db_ = std::make_unique<AcDbDatabase>(true, true);
  }
  void TearDown() override {
    // The drawing goes first, while the project of the base fixture is still there.
    db_.reset();
    RuleFixture::TearDown();
  }

  AcDbObjectId Append(CQzAcEntity* e, int comId, int type, const CString& name, double bottom, double top) {
    e->SetComId(comId);
    e->SetComType(type);
    e->SetFloorId(entityFloor_);
    e->SetName(name);
    e->SetBG(bottom, top);
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(e, id, db_.get()), 1);
    // Several entities may share one component: a beam's whole and its pieces all carry the same
    // number. Only the first adds a row, so that row keeps the first entity's name, type and
    // floor. A number of 0 or less is drawn without a row.
    if (comId > 0 && !known_.count(comId)) {
      known_.insert(comId);
      Com(comId, entityFloor_, type, name);
    }
    return id;
  }
  AcDbObjectId Line(CQzAcOneLineEnt* e, int comId, int type, double x1, double y1, double x2, double y2, double width,
                    double bottom = 0, double top = 3000, const CString& name = L"") {
    e->SetCentLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
    e->SetWidth(width);
    return Append(e, comId, type, name.IsEmpty() ? L"C" + N(comId) : name, bottom, top);
  }
  AcDbObjectId Wall(int comId, int type, double x1, double y1, double x2, double y2, double width,
                    double bottom = 0, double top = 3000) {
    return Line(new CQzAcWall(), comId, type, x1, y1, x2, y2, width, bottom, top);
  }
  AcDbObjectId Column(int comId, double cx, double cy, double size = 500, int type = 201) {
    auto* c = new CQzAcPole();
    c->SetInsertPt(AcGePoint3d(cx, cy, 0));
    c->SetSize(size, size);
    return Append(c, comId, type, L"KZ" + N(comId), 0, 3000);
  }
  AcDbObjectId Area(CQzAcAreaEnt* e, int comId, int type, const std::vector<double>& xy, double bottom, double top) {
    AcDbPolyline outline;
    // Takes x, y pairs; an odd value left at the end is ignored.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
      outline.addVertexAt(static_cast<unsigned int>(i / 2), AcGePoint2d(xy[i], xy[i + 1]));
    outline.setClosed(true);
    e->SetOutline(outline);
    e->SetHD(top - bottom);
    return Append(e, comId, type, L"B" + N(comId), bottom, top);
  }
  AcDbObjectId Slab(int comId, double x0, double y0, double x1, double y1, double bottom = 2880, double top = 3000) {
    // By default 120 thick with its top at 3000, level with the top of walls and columns.
    return Area(new CQzAcBan(), comId, 401, {x0, y0, x1, y0, x1, y1, x0, y1}, bottom, top);
  }
  // A whole beam from (x1, y1) to (x2, y2) with a span between each cut
  // (distances along it), its pieces and its group.
  AcDbObjectId Beam(int comId, int type, double x1, double y1, double x2, double y2, double width, double bottom,
                    double top, std::vector<double> cuts = {}, const CString& label = L"") {
    const AcGePoint3d a(x1, y1, 0), b(x2, y2, 0);
    const double length = a.distanceTo(b);
    const AcGeVector3d dir = (b - a).normal();
    // Cuts must rise and lie strictly between 0 and the beam's length, as the two ends are added
    // here. Cuts {4000, 8000} on a beam of 12000 become 0, 4000, 8000, 12000: three spans, and
    // below three pieces.
    cuts.insert(cuts.begin(), 0.0);
    cuts.push_back(length);
    std::vector<CQzAcLiangKua> spans;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      const AcGePoint3d s = a + dir * cuts[i], e = a + dir * cuts[i + 1];
      spans.emplace_back(QzBulgeSegment{AcGePoint2d(s.x, s.y), AcGePoint2d(e.x, e.y), 0.0});
    }
    auto* zz = new CQzAcLiangZZ();
    AcDbPolyline centre;
    centre.addVertexAt(0, AcGePoint2d(x1, y1));
    centre.addVertexAt(1, AcGePoint2d(x2, y2));
    zz->SetCentPoly(centre);
    zz->SetWidth(width);
    zz->SetKuas(std::move(spans));
    const CString name = L"KL" + N(comId);
    const AcDbObjectId id = Append(zz, comId, type, name, bottom, top);
    // The label is set only after Append, so it changes the whole beam's entity alone. The
    // component row, the pieces and the group keep the "KL" name.
    if (!label.IsEmpty()) {
      CQzAcLiangZZ* open = nullptr;
      EXPECT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
      open->SetName(label);
      open->close();
    }
    // The whole beam is the group's first member, followed by its pieces in order along the axis.
    AcDbObjectIdArray members{id};
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      auto* piece = new CQzAcLiang();
      piece->SetCentLine(a + dir * cuts[i], a + dir * cuts[i + 1]);
      piece->SetWidth(width);
      members.append(Append(piece, comId, type, name, bottom, top));
    }
    AcDbDictionary* groups = nullptr;
    db_->getGroupDictionary(groups, AcDb::kForWrite);
    auto* group = new AcDbGroup(name.GetString());
    AcDbObjectId groupId;
    // The dictionary key is made from the component number, not from the name or the label, so
    // each beam in a drawing needs a number of its own.
    const CString key = CString(kQzBeamGroupPrefix) + N(comId);
    EXPECT_EQ(groups->setAt(key.GetString(), group, groupId), Acad::eOk);
    groups->close();
    group->append(members);
    group->close();
    return id;
  }
  // Spans count from 0: span 1 of a beam with three spans is the middle one. A failed open ends
  // this helper but not the test that called it.
  void SetSpan(const AcDbObjectId& beam, int span, const wchar_t* field, const CString& value) {
    CQzAcLiangZZ* zz = nullptr;
    ASSERT_EQ(acdbOpenObject(zz, beam, AcDb::kForWrite), Acad::eOk);
    zz->SetKuaValue(span, field, value);
    zz->close();
  }
  // The offset runs along the wall from its start point to the near edge of the opening. On a wall
  // that starts at x = 0 and runs along x, offset 4000 and width 900 give an opening from 4000 to
  // 4900, as thick as the wall.
  AcDbObjectId Opening(int comId, int type, const AcDbObjectId& wall, double offset, double width,
                       double bottom = 0, double top = 2100) {
    CQzAcWall* w = nullptr;
    EXPECT_EQ(acdbOpenObject(w, wall, AcDb::kForRead), Acad::eOk);
    const AcGePoint3d ws = w->GetStartPt(), we = w->GetEndPt();
    const double thickness = w->GetQH();
    w->close();
    const AcGeVector3d dir = (we - ws).normal();
    auto* dwh = new CQzAcDwhEnt();
    dwh->SetCentLine(ws + dir * offset, ws + dir * (offset + width));
    dwh->SetWidth(thickness);
    dwh->SetOffset(offset);
    dwh->SetHostObjId(wall);
    return Append(dwh, comId, type, L"M" + N(comId), bottom, top);
  }
  // A lintel over an opening (attached to host), reaching 250 beyond it on each side.
  AcDbObjectId Lintel(int comId, const AcDbObjectId& over, const AcDbObjectId& host, int level = 0) {
    CQzAcDwhEnt* d = nullptr;
    EXPECT_EQ(acdbOpenObject(d, over, AcDb::kForRead), Acad::eOk);
    const AcGePoint3d s = d->GetStartPt(), e = d->GetEndPt();
    const double width = d->GetWidth(), top = d->GetDingBG();
    d->close();
    const AcGeVector3d dir = (e - s).normal();
    auto* l = new CQzAcGuoLiang();
    l->SetCentLine(s - dir * 250, e + dir * 250);
    l->SetWidth(width);
    l->SetHostObjId(host);
    l->SetLevel(level);
    return Append(l, comId, 114, L"GL" + N(comId), top, top + 200);
  }

  CheckFindingList RunFloor(CheckEntAttr::CCheckAttr& rule) {
    PrepareContext(rule);
    CheckFindingList out;
    rule.CheckFloor(kFloor, db_.get(), out);
    return out;
  }
  CheckFindingList RecheckFloor(CheckEntAttr::CCheckAttr& rule, int type, const CheckFindingList& previous) {
    PrepareContext(rule);
    // These settings must follow PrepareContext, which sets recheck back to 0 and empties the
    // previous findings. The indexes are invalidated once more because the previous findings have
    // changed since.
    context_.recheck = 1;
    context_.previous.RemoveAll();
    context_.previous.Merge(type, previous);
    context_.InvalidateIndexes();
    CheckFindingList out;
    rule.CheckFloor(kFloor, db_.get(), out);
    return out;
  }

  std::unique_ptr<AcDbDatabase> db_;
  std::set<int> known_;
  // Changing this moves only components drawn afterwards; RunFloor and RecheckFloor still check
  // kFloor.
  int entityFloor_ = kFloor;  // the floor new components are made on
};

}  // namespace mctest
