// The change journal: what a watcher is told, and when the set cannot tell.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "suite/qztables/NDataModelDataSet.h"
#include "tests/unit/qztables/dataset_fixtures.h"

namespace {

using C = NDataModelDataSet::Change;

// Three rows of which the name field, number 1, is watched. The mark is taken last, so the changes
// made by the setup stay out of what the tests read.
class ChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qztest::AddFields(set, {{L"id", ftInteger}, {L"name", ftString}, {L"note", ftString}});
    qztest::AddRows(set, {{L"1", L"a", L""}, {L"2", L"b", L""}, {L"3", L"c", L""}});
    set.WatchField(set.FindField(L"name"));
    mark = set.ChangeMark();
  }
  // The changes since the mark as "W<field>@<row>", "I@<row>", "D@<row>"; "untold" when the set cannot tell.
  std::vector<std::string> Told() const {
    std::vector<std::string> out;
    // The callback may run before the set answers, so whatever it collected is dropped when the
    // result is false.
    const bool told = set.ForEachChangeSince(mark, [&](const C& c) {
      switch (c.kind) {
        case C::Write: out.push_back("W" + std::to_string(c.field) + "@" + std::to_string(c.row)); break;
        case C::Insert: out.push_back("I@" + std::to_string(c.row)); break;
        case C::Delete: out.push_back("D@" + std::to_string(c.row)); break;
      }
    });
    if (!told) return {"untold"};
    return out;
  }
  NDataModelDataSet set;
  std::uint64_t mark = 0;
};

TEST_F(ChangesTest, WritesOfWatchedFieldsAndRowsPutInOrTakenOutAreTold) {
  // The note field is not watched, so this write must be missing from the list below.
  set.SetAsString(L"note", 1, L"not watched");
  set.SetAsString(L"name", 2, L"x");
  set.SetAsInteger(1, 3, 5);
  set.SetNull(L"name", 1);
  EXPECT_EQ(set.InsertRow(2), 2);
  set.InsertRow(0);
  set.DeleteRow(1);
  // Row numbers are those at the moment of each change and are not adjusted later. Three rows grow
  // to four with the insert at 2, the append then lands at 5, and the delete takes row 1. A reader
  // has to apply the entries in order.
  EXPECT_EQ(Told(), (std::vector<std::string>{"W1@2", "W1@3", "W1@1", "I@2", "I@5", "D@1"}));
  mark = set.ChangeMark();
  EXPECT_TRUE(Told().empty());
  set.SetAsString(L"unknown", 1, L"x");
  set.SetAsString(L"name", 99, L"x");
  EXPECT_TRUE(Told().empty()) << "refused writes change nothing";
}

TEST_F(ChangesTest, APastedRecordIsAnInsertAndItsWatchedCells) {
  const NDataModelDataSet& view = set;
  std::unique_ptr<NDataModelRecord> copy(view.CloneRecord(1, 1));
  // Handing out the buffer is itself untold; the paste through it is told.
  NDataModelDataSetBuffer& primary = set.GetBuffer();
  // The mark must follow GetBuffer: a mark taken before it would make the whole answer "untold",
  // as the table below shows.
  mark = set.ChangeMark();
  // InsertBuff puts the record after row 1, so it becomes row 2. The set takes the record over,
  // hence the release.
  EXPECT_EQ(primary.InsertBuff(1, copy.release()), 2);
  EXPECT_EQ(Told(), (std::vector<std::string>{"I@2", "W1@2"}));
}

using Untold = std::function<void(NDataModelDataSet&)>;

// The parameter pairs a name for the test with an action that the journal cannot describe as
// single changes.
class UntoldChanges : public ChangesTest, public ::testing::WithParamInterface<std::pair<const char*, Untold>> {};

TEST_P(UntoldChanges, MakeTheSetSaySoInsteadOfTellingWrong) {
  GetParam().second(set);
  EXPECT_EQ(Told(), (std::vector<std::string>{"untold"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UntoldChanges,
    ::testing::Values(
        std::make_pair("sort",
                       Untold([](NDataModelDataSet& s) {
                         // Sorting changes which record stands at which number, and entries for
                         // single rows cannot express that.
                         s.AddSortField(L"id", 0);
                         s.Sort();
                       })),
        std::make_pair("filter",
                       Untold([](NDataModelDataSet& s) {
                         s.SetFilter(L"id", L">", L"1");
                         s.DoFilter();
                       })),
        std::make_pair("reset", Untold([](NDataModelDataSet& s) { s.Reset(); })),
        std::make_pair("field added", Untold([](NDataModelDataSet& s) { s.AddField(L"more", ftFloat); })),
        std::make_pair("rows handed out", Untold([](NDataModelDataSet& s) { s.GetBuffer(); })),
        std::make_pair("xml load", Untold([](NDataModelDataSet& s) {
                         // The XML is taken from the set itself, so even loading back the same
                         // content ends the journal's knowledge.
                         const CString xml = s.SaveDataSetXMLBuf_NoDelete();
                         s.LoadDataSetXMLBuf(xml);
                       })),
        std::make_pair("more changes than kept", Untold([](NDataModelDataSet& s) {
                         // The <= makes one write more than the journal keeps. After the first
                         // pass the text stays the same, so rewriting an equal value counts as a
                         // change too.
                         for (std::size_t k = 0; k <= NDataModelDataSet::kMaxChanges; ++k) s.SetAsString(L"name", 1, L"x");
                       }))),
    [](const auto& info) {
      // Test names in gtest may not contain blanks, so "field added" becomes field_added.
      std::string n = info.param.first;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

TEST(ChangesIdentity, EverySetHasItsOwn) {
  NDataModelDataSet a, b;
  EXPECT_NE(a.Identity(), b.Identity());
  // A clone has the same fields but is a set of its own, so it must not share the identity.
  EXPECT_NE(a.CloneStructure()->Identity(), a.Identity());
}

}  // namespace
