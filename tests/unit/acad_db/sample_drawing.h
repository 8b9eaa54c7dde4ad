// A drawing with one object of every class, for the save, read and clone tests.
#pragma once
#include "suite/qzentities/Qzentities.h"
#include "tests/unit/acad_db/test_support.h"

namespace qztest {

// Fills the given database on construction and keeps the ids, which tests use to find the same
// objects by handle in a saved copy. It owns nothing: the objects belong to the database, which
// must outlive any use of the ids.
struct SampleDrawing {
  AcDbObjectId wall, opening, beam, piece, column, slab, banjin, floorSurface, vertex, container;
  AcDbObjectId line, arc, circle, polyline, ellipse, solid, text, point, blockRef, group;

  explicit SampleDrawing(AcDbDatabase& db) {
    // The layer must exist before the wall is appended, since an entity naming an unknown layer is
    // refused.
    AddLayer(db, L"QZ_墙", 3);
    wall = Append(db, MakeWall());
    auto* dwh = new CQzAcDwhEnt();
    dwh->SetComId(215);
    dwh->SetComType(601);
    // The wall starts at x = 0, so an opening from 2000 to 3000 matches the offset of 2000 set
    // below.
    dwh->SetCentLine(AcGePoint3d(2000, 6000, 0), AcGePoint3d(3000, 6000, 0));
    dwh->SetWidth(300);
    dwh->SetOffset(2000);
    // Needs the id the wall received when it was appended, so the wall comes first.
    dwh->SetHostObjId(wall);
    dwh->SetBG(0, 2100);
    opening = Append(db, dwh);

    auto* zz = new CQzAcLiangZZ();
    zz->SetComId(207);
    zz->SetComType(101);
    zz->SetName(L"KL1(2)");
    AcDbPolyline centre;
    centre.addVertexAt(0, AcGePoint2d(0, 0));
    centre.addVertexAt(1, AcGePoint2d(12000, 0));
    zz->SetCentPoly(centre);
    zz->SetWidth(300);
    // A span is given by its start, its end and a bulge; the two meet at 6000 and together cover
    // the centre line.
    CQzAcLiangKua k1({AcGePoint2d(0, 0), AcGePoint2d(6000, 0), 0.0});
    k1.SetValue(L"kj", L"A8@100/200(2)");
    CQzAcLiangKua k2({AcGePoint2d(6000, 0), AcGePoint2d(12000, 0), 0.0});
    // An empty value is still a stored key, and a reader must be able to tell it from a missing
    // one.
    k2.SetValue(L"xbgj", L"");
    zz->SetKuas({k1, k2});
    beam = Append(db, zz);
    auto* liang = new CQzAcLiang();
    liang->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.25);
    liang->SetWidth(300);
    liang->SetRecognise(1);
    piece = Append(db, liang);

    auto* pole = new CQzAcPole();
    pole->SetComId(201);
    pole->SetComType(201);
    pole->SetInsertPt(AcGePoint3d(6000, 0, 0));
    pole->SetSize(500, 400);
    // Turns the column's own x axis to the drawing's y, so the 500 side runs along y.
    pole->SetVctX(AcGeVector3d(0, 1, 0));
    pole->SetBG(0, 3300);
    column = Append(db, pole);

    AcDbPolyline outline;
    outline.addVertexAt(0, AcGePoint2d(0, 0));
    // The bulge makes the edge from (6000,0) to (6000,6000) an arc, so the slab, its rebar and the
    // floor surface each carry a curved outline.
    outline.addVertexAt(1, AcGePoint2d(6000, 0), 0.5);
    outline.addVertexAt(2, AcGePoint2d(6000, 6000));
    outline.addVertexAt(3, AcGePoint2d(0, 6000));
    outline.setClosed(true);
    auto* ban = new CQzAcBan();
    ban->SetOutline(outline);
    ban->SetHD(120);
    slab = Append(db, ban);
    auto* bj = new CQzAcBanJin();
    bj->SetOutline(outline);
    bj->SetBarText(L"C10@200");
    bj->SetBarLayer(1);
    banjin = Append(db, bj);
    auto* fl = new CQzAcFloor();
    fl->SetOutline(outline);
    fl->SetQj({0, 300, 150});
    floorSurface = Append(db, fl);

    auto* v = new CQzDbVertex(AcGePoint3d(5, 6, 7));
    vertex = Append(db, v);
    auto* box = new CQzAcGjczEntContainer();
    auto* copy = new CQzAcPole();
    copy->SetInsertPt(AcGePoint3d(1, 2, 0));
    copy->SetSize(100, 100);
    // The pole goes into the container and not into model space, so no id is kept for it.
    box->Append(copy);
    container = Append(db, box);

    line = Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0)));
    arc = Append(db, new AcDbArc(AcGePoint3d(1, 1, 0), 2.0, 0.1, 2.0));
    circle = Append(db, new AcDbCircle(AcGePoint3d(0, 0, 5), AcGeVector3d::kZAxis, 1.5));
    auto* pl = new AcDbPolyline();
    // The last two numbers are the start and end widths of the segment, which tapers from 1 to 2.
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 1.0, 2.0);
    pl->addVertexAt(1, AcGePoint2d(10, 0), -1.0);
    pl->setElevation(12.5);
    polyline = Append(db, pl);
    // Ends at 3.0, short of a full turn, so the start and end angles have to be saved too.
    ellipse = Append(db, new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5,
                                         0.0, 3.0));
    auto* s = new AcDb3dSolid();
    s->createBox(1, 2, 3);
    solid = Append(db, s);
    // Non-ASCII characters, quotes, a tab and a backslash test how the file writes and reads text.
    text = Append(db, new AcDbText(AcGePoint3d(1, 1, 0), L"首层 \"KL1\"\t\\", AcDbObjectId::kNull, 350, 0.5));
    point = Append(db, new AcDbPoint(AcGePoint3d(9, 9, 9)));
    // Refers to model space, so the sample needs no block definition of its own.
    blockRef = Append(db, new AcDbBlockReference(AcGePoint3d(100, 0, 0), ModelSpace(db)));

    // Data on the vertex's extension dictionary, as block components keep it.
    AcDbEntity* ent = nullptr;
    acdbOpenAcDbEntity(ent, vertex, AcDb::kForWrite);
    ent->createExtensionDictionary();
    AcDbDictionary* ext = nullptr;
    // The dictionary is an object with its own open state, so the vertex can be closed while it
    // stays open.
    acdbOpenObject(ext, ent->extensionDictionary(), AcDb::kForWrite);
    ent->close();
    auto* rec = new AcDbXrecord();
    // The zero byte would cut the data short if it were handled as a text.
    rec->append(AcDbTypedValue::makeBinary(1004, {0x00, 0xFF, 0x10}));
    rec->append(AcDbTypedValue::makeInt(70, -42));
    // 0.1 has no exact binary form, so it comes back unchanged only if enough digits are written.
    rec->append(AcDbTypedValue::makeDouble(40, 0.1));
    rec->append(AcDbTypedValue::makePoint(10, AcGePoint3d(1, 2, 3)));
    rec->append(AcDbTypedValue::makeObjectId(330, wall));
    AcDbObjectId recId;
    // setAt puts the record in the database and leaves it open, hence the separate close.
    ext->setAt(L"QZ_KGJ", rec, recId);
    rec->close();
    ext->close();

    AcDbDictionary* groups = nullptr;
    db.getGroupDictionary(groups, AcDb::kForWrite);
    auto* g = new AcDbGroup(L"beam");
    // The key given here becomes the group's name; "beam" is only its description.
    groups->setAt(L"GJSL_LIANG_207", g, group);
    groups->close();
    // Members are added once the group has an id, because the beam refers back to its group by
    // that id, as a persistent reactor.
    g->append(beam);
    g->append(piece);
    g->close();
  }

  // Returns a wall outside any database, owned by the caller until it is appended. The target
  // database must already have the layer named here.
  static CQzAcWall* MakeWall() {
    auto* w = new CQzAcWall();
    w->SetComId(105);
    w->SetComType(302);
    w->SetFloorId(1);
    w->SetName(L"WQ1");
    w->SetCentLine(AcGePoint3d(0, 6000, 0), AcGePoint3d(12000, 6000, 0));
    w->SetQH(300);
    // Bottom and top levels: this wall stands below zero, from -3600 up to 0.
    w->SetBG(-3600, 0);
    w->setLayer(L"QZ_墙");
    w->setColorIndex(3);
    return w;
  }
};

}  // namespace qztest
