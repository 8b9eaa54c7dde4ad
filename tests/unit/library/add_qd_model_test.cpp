// The new-bill dialog's decisions: which of the project's bills it offers,
// the next free number, and what 确定 gives for a new or an existing item.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "library/AddQdModel.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace {

using library::AddQdChoice;
using library::AddQdModel;

using Rows = std::vector<std::vector<const wchar_t*>>;

void Fill(NDataModelDataSet& set, std::initializer_list<const wchar_t*> fields, const Rows& rows) {
  for (const wchar_t* f : fields) set.AddField(f, ftString);
  const std::vector<const wchar_t*> names(fields);
  for (const auto& cells : rows) {
    const int r = set.InsertRow(0);
    for (std::size_t c = 0; c < cells.size(); ++c) set.SetAsString(names[c], r, cells[c]);
  }
}

// Rows "id deid decode dename unit" of the project's bill results.
std::unique_ptr<NDataModelDataSet> Results(const Rows& rows) {
  auto set = std::make_unique<NDataModelDataSet>();
  Fill(*set, {L"id", L"deid", L"decode", L"dename", L"unit", L"name"}, rows);
  return set;
}

// Rows "nodeid nodename qdid" of the bill library's index.
std::unique_ptr<NDataModelDataSet> Index(const Rows& rows) {
  auto set = std::make_unique<NDataModelDataSet>();
  Fill(*set, {L"nodeid", L"nodename", L"qdid"}, rows);
  return set;
}

std::vector<std::string> Texts(const std::vector<CString>& list) {
  std::vector<std::string> out;
  for (const CString& s : list) out.push_back(s.ToUtf8());
  return out;
}

TEST(AddQdModel, OffersTheBillRowsUnderTheCodeAndTheNumberPastTheLargest) {
  struct Case {
    const char* what;
    std::vector<std::vector<const wchar_t*>> rows;
    std::vector<std::string> items;
    const char* next;
  };
  const Case cases[] = {
      {"none", {}, {}, "001"},
      {"after 009", {{L"0001", L"010101002009"}}, {"010101002009"}, "010"},
      {"after 099", {{L"0001", L"010101002099"}}, {"010101002099"}, "100"},
      {"after 999", {{L"0001", L"010101002999"}}, {"010101002999"}, "1000"},
      // The largest, not the last row: a number in use is never offered.
      {"unsorted", {{L"0001", L"010101002005"}, {L"0002", L"010101002002"}}, {"010101002005", "010101002002"}, "006"},
      // Only bill rows (ids of four characters) whose deid is the code and three more.
      {"other rows",
       {{L"00010001", L"010101002007"}, {L"12345", L"010101002008"}, {L"0003", L"0101010020010"}, {L"0004", L"010101003001"},
        {L"0005", L"010101002abc"}},
       {"010101002abc"}, "001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto results = Results(c.rows);
    const AddQdModel model(*results, L"010101002", {});
    std::vector<std::string> items;
    for (const auto& item : model.Items()) items.push_back(item.deid.ToUtf8());
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(model.NextNumber().ToUtf8(), c.next);
    EXPECT_EQ(model.StartsWithNew(), c.items.empty());
  }
}

TEST(AddQdModel, TheCopyChoicesBeginWithNoCopy) {
  const auto results = Results({{L"0001", L"010101002001"}, {L"00010001", L"1-3"}, {L"0002", L"010101002002"}});
  const AddQdModel model(*results, L"010101002", {});
  EXPECT_EQ(Texts(model.CopyNames()), (std::vector<std::string>{"不复制", "010101002001", "010101002002"}));
  EXPECT_EQ(Texts(model.CopyValues()), (std::vector<std::string>{"", "1", "3"}));
}

TEST(AddQdModel, ANewItemGetsItsNodeCodeFromTheIndexAndNeverANumberInUse) {
  const auto results = Results({{L"0001", L"010101002001", L"010101002001"}});
  const auto index = Index({{L"010101", L"土方工程", L""},
                                         {L"010101001", L"010101001  平整场地", L"010101001"},
                                         {L"010101902", L"挖淤泥 流砂", L"010101002"},  // pasted: no number in the name
                                         {L"010101002", L"010101002  挖一般土方", L"010101002"}});
  const AddQdModel model(*results, L"010101002", {L"010101002003"});

  AddQdChoice c = model.ChooseNew(L"010101002", L"002", L"不复制", L"", *index, L"");
  ASSERT_TRUE(c.ok) << c.message.ToUtf8();
  EXPECT_EQ(c.newFlag, 1);
  EXPECT_EQ(c.copyRow, 0);
  EXPECT_EQ(c.copyText.ToUtf8(), "不复制");
  EXPECT_EQ(c.billCode.ToUtf8(), "010101002002");
  EXPECT_EQ(c.nodeCode.ToUtf8(), "010101902002");  // the first row whose bill number is the code

  c = model.ChooseNew(L"010101002", L"002", L"010101002001", L"1", *Index({}), L"kept");
  EXPECT_EQ(c.copyRow, 1);
  EXPECT_EQ(c.nodeCode.ToUtf8(), "kept");  // no index row: the node code stays

  for (const wchar_t* taken : {L"001", L"003"}) {  // the project's, the opener's
    c = model.ChooseNew(L"010101002", taken, L"不复制", L"", *index, L"");
    EXPECT_FALSE(c.ok) << taken;
    EXPECT_NE(c.message.Find(L"已经存在"), -1) << c.message.ToUtf8();
  }
}

TEST(AddQdModel, AnExistingItemGivesItsRowAndNodeCode) {
  const auto results = Results({{L"0001", L"010101002001", L"010101902001", L"挖一般土方 三类土", L"m3"}});
  const AddQdModel model(*results, L"010101002", {});
  const AddQdChoice c = model.ChooseExisting(L"010101002001", 1);
  ASSERT_TRUE(c.ok);
  EXPECT_EQ(c.newFlag, 0);
  EXPECT_EQ(c.copyRow, 1);
  EXPECT_EQ(c.billCode.ToUtf8(), "010101002001");
  EXPECT_EQ(c.nodeCode.ToUtf8(), "010101902001");
  EXPECT_FALSE(model.ChooseExisting(L"x", 2).ok);

  CString text, deid;
  ASSERT_TRUE(model.Describe(1, text, deid));
  EXPECT_EQ(text.ToUtf8(), "挖一般土方 三类土\t/m3");
  EXPECT_EQ(deid.ToUtf8(), "010101002001");
  EXPECT_FALSE(model.Describe(0, text, deid));
  EXPECT_FALSE(model.Describe(2, text, deid));
}

}  // namespace
