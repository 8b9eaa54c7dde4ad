#include <gtest/gtest.h>

#include <memory>

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/database.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/db/layer_table.h"
#include "platform/acad/db/line.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/ed/selection.h"
#include "platform_test_support.h"

namespace {

// A drawing of three lines (the middle one erased) as the working database.
class SelectionTest : public qztest::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    db_ = std::make_unique<AcDbDatabase>();
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db_->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite), Acad::eOk);
    table->close();
    for (int i = 0; i < 3; ++i) {
      auto* line = new AcDbLine(AcGePoint3d(0, i, 0), AcGePoint3d(10, i, 0));
      AcDbObjectId id;
      ASSERT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
      if (i == 1) line->erase();
      line->close();
      ids_.push_back(id);
    }
    space->close();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    ConsoleTest::TearDown();
  }
  std::wstring Handle(int i) const { return ids_[static_cast<std::size_t>(i)].handle().ascii(); }

  std::unique_ptr<AcDbDatabase> db_;
  std::vector<AcDbObjectId> ids_;
};

TEST_F(SelectionTest, HandlesAndAllPickLiveEntitiesOnce) {
  Type({Handle(2) + L"," + Handle(0), L"all", L""});
  AcDbObjectIdArray picked;
  ASSERT_EQ(qzplat::SelectEntities(L"\n选择对象: ", picked), RTNORM);
  EXPECT_EQ(picked, (AcDbObjectIdArray{ids_[2], ids_[0]}));  // "all" added nothing new
  EXPECT_NE(Transcript().find(L"找到 2 个"), std::wstring::npos);
  EXPECT_NE(Transcript().find(L"找到 0 个"), std::wstring::npos);
}

TEST_F(SelectionTest, UnknownAndErasedHandlesAreNotedAndSkipped) {
  Type({L"ZZZ " + Handle(1) + L" FFFF", L""});
  AcDbObjectIdArray picked;
  EXPECT_EQ(qzplat::SelectEntities(L"", picked), RTERROR);  // nothing selected
  EXPECT_TRUE(picked.isEmpty());
  EXPECT_NE(Transcript().find(L"未找到句柄为 ZZZ 的图元。"), std::wstring::npos);
  EXPECT_NE(Transcript().find(L"未找到句柄为 " + Handle(1) + L" 的图元。"), std::wstring::npos);
}

TEST_F(SelectionTest, CancelAndTheEndOfInputSelectNothing) {
  for (const std::vector<std::wstring>& lines : {std::vector<std::wstring>{Handle(0), L"^C"}, std::vector<std::wstring>{Handle(0)}}) {
    Type(lines);
    AcDbObjectIdArray picked;
    EXPECT_EQ(qzplat::SelectEntities(L"", picked), RTCAN);
    EXPECT_TRUE(picked.isEmpty());
  }
}

TEST_F(SelectionTest, SelectionSetsNameTheirEntitiesUntilFreed) {
  Type({L"all", L""});
  ads_name ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
  Adesk::Int32 length = 0;
  ASSERT_EQ(acedSSLength(ss, &length), RTNORM);
  ASSERT_EQ(length, 2);
  ads_name ent;
  ASSERT_EQ(acedSSName(ss, 1, ent), RTNORM);
  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, ent), Acad::eOk);
  EXPECT_EQ(id, ids_[2]);
  EXPECT_EQ(acedSSName(ss, 2, ent), RTERROR);
  EXPECT_EQ(acedSSLength(ent, &length), RTERROR);  // an entity is no set
  const int open = qzplat::OpenSelectionSets();
  EXPECT_EQ(acedSSFree(ss), RTNORM);
  EXPECT_EQ(qzplat::OpenSelectionSets(), open - 1);
  EXPECT_EQ(acedSSLength(ss, &length), RTERROR);
}

TEST_F(SelectionTest, ModesXAndIAndFilters) {
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
  Adesk::Int32 length = 0;
  acedSSLength(ss, &length);
  EXPECT_EQ(length, 2);
  acedSSFree(ss);
  EXPECT_EQ(acedSSGet(L"I", nullptr, nullptr, nullptr, ss), RTERROR);  // no pick-first set
  resbuf filter{};
  EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, &filter, ss), RTREJ);
  EXPECT_EQ(acedSSGet(L"W", nullptr, nullptr, nullptr, ss), RTREJ);
  EXPECT_TRUE(Transcript().empty());  // none of them asked
}

}  // namespace
