/*
 * Checks the runtime class system: kinship between classes, checked casts, lookup by name and the
 * factory that turns a type number into an entity. Class descriptors are compared as pointers,
 * whether they come from desc(), from isA() on an object or from a search by name. This works
 * because a class has a single descriptor.
 */
#include <gtest/gtest.h>

#include "suite/qzentities/Qzentities.h"
#include "tests/unit/acad_db/test_support.h"

TEST(RuntimeClasses, KindOfFollowsTheHierarchy) {
  struct Case {
    AcRxClass* cls;
    AcRxClass* ancestor;
    bool kindOf;
  };
  // The false rows matter as much as the true ones: a circle is no arc, and CQzAcLiangZZ is no
  // CQzAcLiang although the names are alike, while CQzAcQuanLiang is one.
  const Case cases[] = {
      {AcDbLine::desc(), AcDbCurve::desc(), true},
      {AcDbPolyline::desc(), AcDbEntity::desc(), true},
      {AcDbCircle::desc(), AcDbArc::desc(), false},
      {AcDbBlockTable::desc(), AcDbSymbolTable::desc(), true},
      {AcDbDictionary::desc(), AcDbEntity::desc(), false},
      {CQzAcWall::desc(), CQzAcEntity::desc(), true},
      {CQzAcTcq::desc(), CQzAcWall::desc(), true},
      {CQzAcWall::desc(), CQzAcOneLineEnt::desc(), true},
      {CQzAcLiangZZ::desc(), CQzAcMultiLineEnt::desc(), true},
      {CQzAcLiangZZ::desc(), CQzAcLiang::desc(), false},
      {CQzAcQuanLiang::desc(), CQzAcLiang::desc(), true},
      {CQzAcPole::desc(), CQzAcDotEnt::desc(), true},
      {CQzAcBanJin::desc(), CQzAcSteelBarEnt::desc(), true},
      {CQzAcPc_Diff::desc(), CQzAcDwhEnt::desc(), false},
      {CQzDbVertex::desc(), CQzAcEntity::desc(), false},
      {CQzAcGjczEntContainer::desc(), AcDbEntity::desc(), true},
  };
  for (const Case& c : cases) {
    // create() hands the object to the caller. After the null check only EXPECT is used, so a
    // failed check does not skip the delete.
    AcRxObject* obj = c.cls->create();
    ASSERT_NE(obj, nullptr) << c.cls->name();
    EXPECT_EQ(obj->isA(), c.cls);
    EXPECT_EQ(obj->isKindOf(c.ancestor), c.kindOf) << c.cls->name() << " / " << c.ancestor->name();
    EXPECT_TRUE(obj->isKindOf(AcRxObject::desc()));
    delete obj;
  }
}

TEST(RuntimeClasses, CastRefusesOtherKinds) {
  // The wall belongs to no database; the cast looks at the class alone and gives back the same
  // pointer or null.
  CQzAcWall wall;
  AcRxObject* obj = &wall;
  EXPECT_EQ(CQzAcEntity::cast(obj), &wall);
  EXPECT_EQ(CQzAcWall::cast(obj), &wall);
  EXPECT_EQ(CQzAcLiang::cast(obj), nullptr);
  EXPECT_EQ(AcDbCurve::cast(obj), nullptr);
  EXPECT_EQ(AcDbLine::cast(nullptr), nullptr);
}

TEST(RuntimeClasses, RegistryFindsBuiltInAndCustomClassesByName) {
  for (const wchar_t* name : {L"AcDbLine", L"AcDb3dSolid", L"AcDbXrecord", L"AcDbGroup", L"CQzAcEntity",
                              L"CQzAcLiangZZ", L"CQzDbVertex", L"CQzAcGjczEntContainer"}) {
    AcRxClass* cls = acrxFindAcRxClass(name);
    ASSERT_NE(cls, nullptr) << name;
    EXPECT_STREQ(cls->name(), name);
  }
  EXPECT_EQ(acrxFindAcRxClass(L"NoSuchClass"), nullptr);
  // An abstract class is registered and found by name like the others, so callers that create by
  // name have to check for null.
  EXPECT_EQ(acrxFindAcRxClass(L"CQzAcEntity")->create(), nullptr) << "abstract classes make nothing";
  // myParent gives the direct parent, one step up the hierarchy.
  EXPECT_EQ(acrxFindAcRxClass(L"AcDbCurve")->myParent(), AcDbEntity::desc());
}

TEST(RuntimeClasses, FactoryMakesTheKindOfEachType) {
  struct Case {
    int comType;
    AcRxClass* cls;
  };
  const Case cases[] = {
      {101, CQzAcLiangZZ::desc()}, {111, CQzAcLianLiang::desc()}, {201, CQzAcPole::desc()},
      {302, CQzAcWall::desc()},    {306, CQzAcTcq::desc()},       {401, CQzAcBan::desc()},
      {501, CQzAcDuJi::desc()},    {504, CQzAcZhuDun::desc()},    {507, CQzAcMtjc::desc()},
      {601, CQzAcDwhEnt::desc()},  {606, CQzAcPc_Diff::desc()},   {702, CQzAcFloor::desc()},
  };
  for (const Case& c : cases) {
    // The caller owns what the factory returns.
    std::unique_ptr<CQzAcEntity> ent(CQzClassFactory::Instance()->Create(c.comType));
    ASSERT_NE(ent, nullptr) << c.comType;
    EXPECT_EQ(ent->isA(), c.cls) << c.comType;
    // Checks the way back: the new object reports the number it was made from.
    EXPECT_EQ(ent->GetComType(), c.comType);
  }
  // Unknown numbers give null instead of a default entity. Round hundreds such as 100 and 300 are
  // no types, though 101 and 302 are.
  for (int head : {0, 100, 300, 999, -1}) EXPECT_EQ(CQzClassFactory::Instance()->Create(head), nullptr) << head;
}
