// The sample libraries of the bundled system data, as the build makes them.
#include <gtest/gtest.h>

#include <set>

#include "library_fixture.h"
#include "suite/qzlibdata/bill/CAccessQDData_BillTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_QDAttTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_ChapterTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"

namespace qzlibdata_test {
namespace {

using R = CDERationTable::CFieldInfo;
using C = CDEChapterTable::CFieldInfo;
using I = CQDRuleIndex_mTable::CFieldInfo;
using A = CQDAttTable::CFieldInfo;

// Each test reads a copy, so that the built sample stays as it was.
class SampleLibraries : public LibraryTest {
 protected:
  // The base set-up runs first, since the copies go below its root_. fs::copy creates the folder
  // it copies to but not the parents of that folder, so root_/sysdata has to exist by then.
  void SetUp() override {
    LibraryTest::SetUp();
    const fs::path built = fs::path(QZ_BINARY_DIR) / "samples" / "sysdata";
    for (const char* folder : {"定额库", "清单库"}) {
      // A fatal failure here ends the set-up, and gtest then skips the test body, so no test reads
      // a half-filled copy.
      ASSERT_TRUE(fs::exists(built / folder)) << "build the qzsample_library_files target first: " << built;
      fs::copy(built / folder, root_ / "sysdata" / folder, fs::copy_options::recursive);
    }
  }
};

TEST_F(SampleLibraries, RationsTheSampleProjectNames) {
  CAccessDEData_RationTable rations;
  struct {
    const wchar_t* number;
    int id;
    const wchar_t* name;
    const wchar_t* unit;
  } expected[] = {{L"1-1", 1, L"平整场地", L"m2"}, {L"1-18", 18, L"人工挖土方 三类土 深4m以内", L"m3"},
                  {L"4-1", 25, L"砖基础", L"m3"}, {L"5-1", 32, L"混凝土垫层", L"m3"}, {L"9-1", 45, L"混凝土散水", L"m2"}};
  for (const auto& e : expected) {
    auto found = rations.GetDataSet_DENumber(e.number);
    // Stops before row 1 is read from a set that may be empty; rows count from 1.
    ASSERT_EQ(found->GetRowCount(), 1) << Utf8(e.number) << " " << Utf8(rations.GetLastError());
    EXPECT_EQ(found->GetAsInteger(R::id, 1), e.id);
    EXPECT_EQ(found->GetAsString(R::subname, 1), CString(e.name));
    EXPECT_EQ(found->GetAsString(R::unit, 1), CString(e.unit));
  }
}

// Chapter codes nest by prefix: a code is a sub-chapter of another when it is longer and begins
// with it. For a ration in "0101", a chapter "010102" would fail the test, while "0101" itself
// does not because it is no longer.
TEST_F(SampleLibraries, EveryRationLiesInAChapterWithoutSubChapters) {
  auto chapters = CAccessDEData_ChapterTable().GetDataSet();
  auto rations = CAccessDEData_RationTable().GetDataSet();
  ASSERT_GT(rations->GetRowCount(), 400);
  std::set<std::string> numbers;
  for (int r = 1; r <= rations->GetRowCount(); ++r) {
    const CString chapter = rations->GetAsString(R::chapter, r);
    EXPECT_GT(chapters->FindRow(C::chapter, chapter), 0) << Utf8(chapter);
    for (int c = 1; c <= chapters->GetRowCount(); ++c) {
      const CString other = chapters->GetAsString(C::chapter, c);
      EXPECT_FALSE(other.GetLength() > chapter.GetLength() && other.Left(chapter.GetLength()) == chapter)
          << Utf8(chapter) << " has the sub-chapter " << Utf8(other);
    }
    // insert() reports false in second when the number is already in the set.
    EXPECT_TRUE(numbers.insert(Utf8(rations->GetAsString(R::denumber, r))).second) << "numbers are unique";
    EXPECT_EQ(rations->GetAsInteger(R::extendflag, r), 0);
  }
}

TEST_F(SampleLibraries, BillItemsSitUnderSixCharacterChaptersWithTheirCharacteristics) {
  auto index = CAccessQDData_RuleIndex_mTable().GetDataSet();
  CAccessQDData_QDAttTable characteristics;
  int items = 0;
  for (int r = 1; r <= index->GetRowCount(); ++r) {
    const CString code = index->GetAsString(I::nodeid, r);
    // The length of the code tells the kind of row: nine characters are a bill item, while two,
    // four or six are a chapter level and are only checked for length.
    if (code.GetLength() != 9) {
      EXPECT_TRUE(code.GetLength() == 2 || code.GetLength() == 4 || code.GetLength() == 6) << Utf8(code);
      continue;
    }
    ++items;
    // The first six characters name the parent chapter, so 010101001 needs a row 010101.
    EXPECT_GT(index->FindRow(I::nodeid, code.Left(6)), 0) << Utf8(code);
    // Eleven characters are nine of the number and two spaces, so the name of item 010101001 has
    // to begin with "010101001  ".
    EXPECT_EQ(index->GetAsString(I::nodename, r).Left(11), index->GetAsString(I::qdid, r) + L"  ");
    EXPECT_GT(characteristics.GetDataSet_QDNumber(code)->GetRowCount(), 0) << Utf8(code);
  }
  EXPECT_GE(items, 250);

  CString qdid, name, unit;
  ASSERT_TRUE(CAccessQDData_RuleIndex_mTable().GetQdInfo(L"010101001", qdid, name, unit));
  EXPECT_EQ(name, CString(L"平整场地"));
  EXPECT_EQ(unit, CString(L"m2"));
  auto soil = characteristics.GetDataSet_QDNumber(L"010101001");
  EXPECT_EQ(soil->GetAsString(A::m_parmname, 1), CString(L"土壤类别"));
}

// Reads dechapter as groups parted by ";", each with an optional title before "$", then entries
// parted by ",", each a number or a range with "~". From "T$1-1~1-18,4-1;5-1" the numbers 1-1,
// 1-18, 4-1 and 5-1 are looked up.
TEST_F(SampleLibraries, TheQuotaSpecsOfTheBillsNameRationsOfTheQuotaLibrary) {
  auto bills = CAccessQDData_BillTable().GetDataSet();
  CAccessDEData_RationTable rations;
  ASSERT_GT(bills->GetRowCount(), 0);
  int titled = 0;
  for (int r = 1; r <= bills->GetRowCount(); ++r) {
    const CString dechapter = bills->GetAsString(L"dechapter", r);
    int at = 0;
    // Tokenize moves at past the group it returns, and an empty result ends the loop. The next
    // group is fetched in the loop header, so the continue below still advances.
    for (CString group = dechapter.Tokenize(L";", at); !group.IsEmpty(); group = dechapter.Tokenize(L";", at)) {
      if (const int dollar = group.Find(L'$'); dollar >= 0) {
        if (group.Find(L'$', dollar + 1) >= 0) {
          // The one deliberate fault (docs/sample-faults.md): a group with two "$".
          EXPECT_EQ(bills->GetAsString(L"qdnumber", r), CString(L"010104002")) << Utf8(dechapter);
          continue;
        }
        ++titled;
        group = group.Mid(dollar + 1);
      }
      int pos = 0;
      for (CString entry = group.Tokenize(L",", pos); !entry.IsEmpty(); entry = group.Tokenize(L",", pos)) {
        // Without "~" Find gives -1, so Mid starts at 0 and both ends are the whole entry. Of a
        // range only the two ends are looked up, not the numbers between.
        for (const CString& end : {entry.SpanExcluding(L"~"), entry.Mid(entry.Find(L'~') + 1)})
          EXPECT_EQ(rations.GetDataSet_DENumber(end)->GetRowCount(), 1) << Utf8(end);
      }
    }
  }
  // Keeps the test from passing on bills that carry hardly any titled groups.
  EXPECT_GE(titled, 20);
}

}  // namespace
}  // namespace qzlibdata_test
