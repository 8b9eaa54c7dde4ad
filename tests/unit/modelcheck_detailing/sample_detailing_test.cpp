// The model check on a fresh copy of the sample installation finds, of the
// detailing, name, section and reinforcement types, exactly what
// docs/sample-faults.md lists for each edition, and a re-check of those
// findings (the result window's refresh) finds them again.
#include <gtest/gtest.h>

#include <filesystem>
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

// (type, floor, component, handle, message) of a finding.
using Row = std::tuple<int, int, int, std::string, std::string>;

const std::set<int> kTypes{103, 104, 105, 106, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 135};

class SampleDetailingTest : public qztest::support::SampleCheckTest {
 protected:
  // The findings of these types on this area's components (7000-7499);
  // docs/sample-faults.md also lists what they find on the others'.
  static std::vector<Row> Rows(const CCheckResultMap& results) {
    std::vector<Row> rows;
    for (int i = 0; i < results.GetSize(); ++i)
      if (kTypes.count(results.GetKeyAt(i)))
        for (const ComIdErrorInfo& f : *results.GetValueAt(i))
          if (f.comId >= 7000 && f.comId < 7500)
            rows.emplace_back(f.checkType, f.floorId, f.comId,
                              qztest::support::HandleText(f.handle), f.message.ToUtf8());
    return rows;
  }
  // The run of an edition; then, when recheck, the refresh of its findings
  // of these types.
  std::vector<Row> RunEdition(int runMode, std::vector<Row>* again = nullptr) {
    CloudCheckSelection selection = SelectAll(runMode);
    qzplat::ManualClock clock;
    qzplat::ScopedClock scoped(clock);
    CCheckResultMap results;
    RunCloudCheck(selection, nullptr, results);
    if (again) {
      CloudCheckSelection refresh = selection;
      refresh.recheck = 1;
      for (int i = 0; i < results.GetSize(); ++i)
        if (kTypes.count(results.GetKeyAt(i))) refresh.subset.Merge(results.GetKeyAt(i), *results.GetValueAt(i));
      CCheckResultMap found;
      RunCloudCheckRefresh(refresh, nullptr, found);
      *again = Rows(found);
    }
    return Rows(results);
  }
  static std::string Dump(const std::vector<Row>& rows) {
    std::string text;
    for (const auto& [type, floor, comId, handle, message] : rows)
      text += "{" + std::to_string(type) + ", " + std::to_string(floor) + ", " + std::to_string(comId) + ", \"" +
              handle + "\", \"" + message + "\"},\n";
    return text;
  }
};

TEST_F(SampleDetailingTest, TheQuantityEditionFindsTheListedFaultsAndARecheckFindsThemAgain) {
  std::vector<Row> again;
  const std::vector<Row> found = RunEdition(0, &again);
  const std::vector<Row> expected{
      {121, 1, 7003, "", "ZDJ1截面尺寸小于200mm"},
      {121, 1, 7004, "", "地下室内墙的厚度小于200mm"},
      {121, 3, 7080, "", "柱的截面长边与短边的边长比大于4"},
      {121, 3, 7200, "D6", "ZB1的厚度小于120mm"},
      {104, 3, 7080, "", "ZKZ1截面尺寸存在0或1"},
      {103, 3, 7014, "", "KL未定义为框架梁"},
      {105, 3, 7061, "", "M1021名称与尺寸不对应"},
      {118, 3, 7030, "AA", "净长超过5m未布置构造柱"},
      {119, 3, 7040, "AD", "墙高超过4m未设置圈梁"},
      {120, 3, 7051, "E3", "所在处没布置过梁"},
      {135, 3, 7070, "B5", "未设置起卷"},
  };
  EXPECT_EQ(found, expected) << Dump(found);
  EXPECT_EQ(again, found) << Dump(again);
}

TEST_F(SampleDetailingTest, TheRebarEditionFindsTheListedFaultsAndARecheckFindsThemAgain) {
  std::vector<Row> again;
  const std::vector<Row> found = RunEdition(1, &again);
  const std::vector<Row> expected{
      {121, 1, 7003, "", "ZDJ1截面尺寸小于200mm"},
      {121, 1, 7004, "", "地下室内墙的厚度小于200mm"},
      {121, 3, 7080, "", "柱的截面长边与短边的边长比大于4"},
      {121, 3, 7200, "D6", "ZB1的厚度小于120mm"},
      {106, 3, 7021, "", "ZGZ3未设置配筋"},
      {106, 3, 7020, "A7", "ZB3未设置配筋"},
      {122, 3, 7082, "", "ZKZ3箍筋信息与规范不符"},
      {104, 3, 7080, "", "ZKZ1截面尺寸存在0或1"},
      {103, 3, 7014, "", "KL未定义为框架梁"},
      {117, 3, 7012, "9B", "没有设置腰筋"},
      {118, 3, 7030, "AA", "净长超过5m未布置构造柱"},
      {119, 3, 7040, "AD", "墙高超过4m未设置圈梁"},
      {123, 3, 7100, "BB", "ZKL1箍筋第1跨间距过密"},
      {124, 3, 7101, "BE", "ZKL2箍筋第1跨间距过大"},
      {125, 3, 7102, "C1", "ZKL3第1跨无上部钢筋"},
      {126, 3, 7104, "CA", "ZKL5跨数与实际不符"},
  };
  EXPECT_EQ(found, expected) << Dump(found);
  EXPECT_EQ(again, found) << Dump(again);
}

}  // namespace
