/*
 * Checks that a blob is shown as readable text where it holds a characteristics table or plain
 * UTF-8, and otherwise as its size in bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "suite/qzgrid/BlobText.h"

namespace {

NBlob Bytes(const std::string& s) { return NBlob(s.begin(), s.end()); }

TEST(BlobText, ShowsCharacteristicsTextOrSizeNeverRawBytes) {
  CQZ_StorageDataSet set;
  set.AddField(L"m_parmname", ftString);
  set.AddField(L"m_parmvalue", ftString);
  for (auto [name, value] : {std::pair{L"土壤类别", L"三类土"}, std::pair{L"弃土运距", L""}}) {
    const int r = set.InsertRow(0);
    set.SetAsString(L"m_parmname", r, name);
    set.SetAsString(L"m_parmvalue", r, value);
  }
  NBlob buffer;
  ASSERT_TRUE(set.DataSet2Buffer(buffer));
  EXPECT_EQ(qzgrid::BlobDisplayText(buffer), CString(L"土壤类别:三类土；弃土运距:"));
  EXPECT_EQ(qzgrid::BlobDisplayText(Bytes("项目特征")), CString(L"项目特征"));
  // The explicit length keeps the embedded zero. 0xFF never occurs in UTF-8, so the four bytes
  // count as binary.
  EXPECT_EQ(qzgrid::BlobDisplayText(Bytes(std::string("a\0b\xff", 4))), CString(L"[4 字节]"));
  EXPECT_EQ(qzgrid::BlobDisplayText({}), CString(L""));
}

}  // namespace
