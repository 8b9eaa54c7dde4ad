// The model check on a fresh copy of the sample installation finds exactly
// the data checks' findings docs/sample-faults.md lists for each edition,
// leaves the floor drawings as they were and holds a copy of each in
// "cloudcheck".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "platform/text/encoding.h"
#include "platform/thread/clock.h"
#include "platform/thread/manual_clock.h"
#include "tests/unit/support/sample_check.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// (type, floor, component, handle, message) of a finding.
using Row = std::tuple<int, int, int, std::string, std::string>;

// The types the data rule runner checks.
bool IsDataCheck(int type) {
  for (int t : {1, 3, 100, 101, 102, 107, 127, 128, 129, 130, 131, 132, 136, 137})
    if (t == type) return true;
  return false;
}

class SampleFaultsTest : public qztest::support::SampleCheckTest {
 protected:
  std::vector<Row> RunEdition(int runMode) {
    CloudCheckSelection selection = SelectAll(runMode);
    qzplat::ManualClock clock;
    qzplat::ScopedClock scoped(clock);
    CCheckResultMap results;
    RunCloudCheck(selection, nullptr, results);
    EXPECT_EQ(clock.Sleeps(), std::vector<DWORD>{1000}) << "the pause between the two runners";
    std::vector<Row> rows;
    // The data checks' findings; the rules' are checked by their own tests.
    for (int i = 0; i < results.GetSize(); ++i)
      for (const ComIdErrorInfo& f : *results.GetValueAt(i))
        // The drawing rules' findings are listed by their own areas' tests.
        if (IsDataCheck(f.checkType))
          rows.emplace_back(f.checkType, f.floorId, f.comId, qztest::support::HandleText(f.handle),
                            f.message.ToUtf8());
    return rows;
  }
};

TEST_F(SampleFaultsTest, TheQuantityEditionFindsTheListedFaults) {
  const std::vector<Row> expected{
      {100, 3, 0, "", "柱砼等级高于第1层的砼等级"},
      {101, 3, 6001, "", "YB1砼等级高于KL2的砼等级"},
      {101, 3, 6001, "", "YB1砼等级高于YL1的砼等级"},
      {130, 3, 6030, "", "YQ1未套清单或定额"},
      {136, 3, 6031, "48", "YQ2清单定额工程量为0"},
      {137, 3, 6032, "49", "YQ3实体实物量工程量为0"},
      {132, 2, 211, "21", "QTQ1实体计量项的计量单位有误"},
      {132, 3, 6032, "49", "YQ3实体计量项的计量单位有误"},
  };
  EXPECT_EQ(RunEdition(0), expected);
}

TEST_F(SampleFaultsTest, TheRebarEditionFindsTheListedFaults) {
  const std::vector<Row> expected{
      {1, 3, 6010, "", "YGZ1抗震等级不合理"},
      {1, 3, 6012, "", "YAL1抗震等级不合理"},
      {100, 3, 0, "", "柱砼等级高于第1层的砼等级"},
      {101, 3, 6001, "", "YB1砼等级高于KL2的砼等级"},
      {101, 3, 6001, "", "YB1砼等级高于YL1的砼等级"},
      {102, 3, 6003, "", "YL1保护层厚度不符合规范"},
      {3, 3, 6020, "", "YKZ1搭接方式不符合施工工艺要求"},
      {107, 3, 6021, "", "YKZ2箍筋格式不合法"},
      {131, 3, 6020, "", "YKZ1未设置自定义断面边属性"},
      {127, 3, 6003, "39", "YL1存在钢筋长度小于等于0"},
      {128, 3, 6020, "44", "YKZ1存在钢筋根数小于等于0"},
      {129, 3, 6021, "45", "YKZ2存在计算结果小于等于0"},
  };
  EXPECT_EQ(RunEdition(1), expected);
}

TEST_F(SampleFaultsTest, TheCopiesHoldEveryFloorAndTheDrawingsStayAsTheyWere) {
  std::vector<std::string> before;
  for (int f = 1; f <= 3; ++f) before.push_back(Bytes(root_ / "project" / ("floor_" + std::to_string(f) + ".dwg")));
  RunEdition(0);
  for (int f = 1; f <= 3; ++f) {
    const std::string name = "floor_" + std::to_string(f) + ".dwg";
    EXPECT_EQ(Bytes(root_ / "project" / name), before[static_cast<std::size_t>(f - 1)]) << name;
    EXPECT_TRUE(fs::is_regular_file(root_ / "project" / "cloudcheck" / name)) << name;
  }
}

}  // namespace
