// The drawing rules on a fresh copy of the sample installation find exactly
// the findings docs/sample-faults.md lists for their types in each edition
// (type, floor, component, name, handle, related handles, message), and a
// re-check of them with nothing fixed finds them again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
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

// Findings of any other check type in the results are dropped, as one extra row would break the
// exact comparison with the tables.
bool IsDrawingRule(int type) {
  for (int t : {108, 109, 110, 111, 112, 113, 114, 115, 133, 134, 116})
    if (t == type) return true;
  return false;
}

// type, floor, component, name, handle, related handles, message
using Row = std::tuple<int, int, int, std::string, std::string, std::string, std::string>;

// Flattens the results into rows without sorting: first by position in the map, then by the order
// of the findings under that entry. The expected tables therefore fix the order as well, for
// example 116 after 134 in the rebar edition.
std::vector<Row> RowsOf(const CCheckResultMap& results) {
  std::vector<Row> rows;
  for (int i = 0; i < results.GetSize(); ++i)
    for (const ComIdErrorInfo& f : *results.GetValueAt(i)) {
      if (!IsDrawingRule(f.checkType)) continue;
      std::string rel;
      // Joins the handles with a comma and no blank: none gives an empty text, one gives 5C, two
      // would give 5C,5D.
      for (const AcDbHandle& h : f.relHandles) rel += (rel.empty() ? "" : ",") + qztest::support::HandleText(h);
      // Names and messages are turned into UTF-8 so that they compare equal to the plain string
      // literals of the tables.
      rows.emplace_back(f.checkType, f.floorId, f.comId, f.comName.ToUtf8(), qztest::support::HandleText(f.handle), rel, f.message.ToUtf8());
    }
  return rows;
}

// Runs one edition twice on the same selection object, a full run and then a refresh, so that a
// test can hold both lists against each other.
class SampleRulesTest : public qztest::support::SampleCheckTest {
 protected:
  // The run and then the refresh of everything it found.
  void RunEdition(int runMode, std::vector<Row>& first, std::vector<Row>& again) {
    CloudCheckSelection selection = SelectAll(runMode);
    qzplat::ManualClock clock;
    // Declared after the clock it is given, so it is destroyed first and the clock outlives it; it
    // stays in place for both the run and the refresh.
    qzplat::ScopedClock scoped(clock);
    CCheckResultMap results;
    RunCloudCheck(selection, nullptr, results);
    first = RowsOf(results);
    // The selection turns into a re-check only after the full run, since the subset it carries is
    // made of that run's findings.
    selection.recheck = 1;
    // Copies the whole result map, including any findings that RowsOf leaves out of the compared
    // rows.
    selection.subset.CopyFrom(results);
    CCheckResultMap refreshed;
    RunCloudCheckRefresh(selection, nullptr, refreshed);
    again = RowsOf(refreshed);
    // Setting the variable, even to an empty value, prints the first run's rows, one per line with
    // tabs between the fields in the order of Row. The result of the test stays the same.
    if (std::getenv("QZ_DUMP_SAMPLE_RULES"))
      for (const Row& r : first)
        std::cout << std::get<0>(r) << "\t" << std::get<1>(r) << "\t" << std::get<2>(r) << "\t" << std::get<3>(r)
                  << "\t" << std::get<4>(r) << "\t" << std::get<5>(r) << "\t" << std::get<6>(r) << "\n";
  }
};

// Run mode 0. The table has no rows of 113, 114 and 116, which turn up in the rebar edition, so a
// finding of one of these types here is a failure.
TEST_F(SampleRulesTest, TheQuantityEditionFindsTheListedFaults) {
  std::vector<Row> first, again;
  RunEdition(0, first, again);
  // Within a type the rows are not sorted by component: under 112 the component 6632 with invalid
  // data stands before 6631, which is too far out. A handle needs its floor to name an entity: 28
  // is C4 on floor 2, but a KZ1 column on floor 3 in the rebar table.
  const std::vector<Row> expected{
      {108, 2, 206, "KZ2", "14", "5C", "与上层构件 QKZ2(句柄:5C)重复"},
      {108, 3, 3010, "KZ1", "26", "27", "与本层构件 KZ1(句柄:27)重复"},
      {108, 3, 3001, "QTQ1", "1F", "20", "与本层构件 QTQ1(句柄:20)重复"},
      {108, 3, 3003, "QTQ1", "21", "22", "与本层构件 QTQ1(句柄:22)重复"},
      {109, 2, 1009, "C4", "28", "", "缺少附属的墙"},
      {109, 3, 6612, "QC1", "DD", "", "缺少附属的墙"},
      {109, 3, 6613, "QGL1", "DE", "", "缺少附属的门窗"},
      {110, 3, 6623, "QKL1", "63", "", "第1跨 与 第2跨 存在脱离现象"},
      {111, 3, 6630, "QGZ1", "67", "", "离地高度超过，超过1000 m"},
      {112, 3, 6632, "QQ0", "69", "", "离远点过远，存在Nan无效数据"},
      {112, 3, 6631, "QGZ2", "68", "", "离远点过远，超过七位数"},
      {115, 2, 1009, "C4", "28", "", "超出墙净长范围"},
      {115, 3, 6654, "QM1", "E0", "", "超出墙净长范围"},
      {133, 3, 3025, "FJ1", "35", "", "房间无门或墙洞"},
      {133, 3, 6664, "QFJ1", "72", "", "房间无门或墙洞"},
      {134, 3, 6680, "QB9", "78", "", "存在自相交现象"},
      {134, 3, 6681, "QQ14", "7B", "", "存在自相交现象"},
  };
  // Compares count and order too, so a missing, extra or moved row fails.
  EXPECT_EQ(first, expected);
  // Measured against first and not expected, so a wrong table does not hide whether the refresh
  // repeats the run.
  EXPECT_EQ(again, first) << "a re-check with nothing fixed finds them again";
}

// Run mode 1. Here 115 and 133 have no rows, while 108, 110 to 112 and 134 keep theirs and 109
// gains QBJ3.
TEST_F(SampleRulesTest, TheRebarEditionFindsTheListedFaults) {
  std::vector<Row> first, again;
  RunEdition(1, first, again);
  // One component may stand in several rows: slab 306 comes up under 114 and twice under 116, once
  // for 撑筋 and once for 温度筋, so the message is needed to tell those two apart.
  const std::vector<Row> expected{
      {108, 2, 206, "KZ2", "14", "5C", "与上层构件 QKZ2(句柄:5C)重复"},
      {108, 3, 3010, "KZ1", "26", "27", "与本层构件 KZ1(句柄:27)重复"},
      {108, 3, 3001, "QTQ1", "1F", "20", "与本层构件 QTQ1(句柄:20)重复"},
      {108, 3, 3003, "QTQ1", "21", "22", "与本层构件 QTQ1(句柄:22)重复"},
      {109, 2, 1009, "C4", "28", "", "缺少附属的墙"},
      {109, 3, 6614, "QBJ3", "5F", "", "缺少附属的板/筏板"},
      {109, 3, 6612, "QC1", "DD", "", "缺少附属的墙"},
      {109, 3, 6613, "QGL1", "DE", "", "缺少附属的门窗"},
      {110, 3, 6623, "QKL1", "63", "", "第1跨 与 第2跨 存在脱离现象"},
      {111, 3, 6630, "QGZ1", "67", "", "离地高度超过，超过1000 m"},
      {112, 3, 6632, "QQ0", "69", "", "离远点过远，存在Nan无效数据"},
      {112, 3, 6631, "QGZ2", "68", "", "离远点过远，超过七位数"},
      {113, 2, 204, "KZ2", "12", "", "未设置边角柱"},
      {113, 2, 205, "KZ2", "13", "", "未设置边角柱"},
      {113, 3, 301, "KZ1", "F", "", "未设置边角柱"},
      {113, 3, 302, "KZ1", "10", "", "未设置边角柱"},
      {113, 3, 303, "KZ1", "11", "", "未设置边角柱"},
      {113, 3, 3010, "KZ1", "26", "", "未设置边角柱"},
      {113, 3, 3011, "KZ1", "27", "", "未设置边角柱"},
      {113, 3, 3012, "KZ1", "28", "", "未设置边角柱"},
      {113, 3, 3013, "KZ1", "29", "", "未设置边角柱"},
      {113, 3, 3016, "KZ1", "2A", "", "未设置边角柱"},
      {113, 3, 3014, "KZ3", "2B", "", "未设置边角柱"},
      {113, 3, 3015, "KZ4", "2C", "", "未设置边角柱"},
      {113, 3, 6020, "YKZ1", "44", "", "未设置边角柱"},
      {113, 3, 6021, "YKZ2", "45", "", "未设置边角柱"},
      {113, 3, 6022, "YKZ3", "46", "", "未设置边角柱"},
      {113, 3, 5000, "KZ1_1", "4C", "", "未设置边角柱"},
      {113, 3, 5503, "KZ5", "54", "", "未设置边角柱"},
      {113, 3, 5504, "KZ5", "55", "", "未设置边角柱"},
      {113, 3, 5506, "KZ6", "57", "", "未设置边角柱"},
      {113, 3, 6640, "QKZ7", "6A", "", "未设置边角柱"},
      {113, 3, 7080, "ZKZ1", "B7", "", "未设置边角柱"},
      {113, 3, 7081, "ZKZ2", "B8", "", "未设置边角柱"},
      {113, 3, 7082, "ZKZ3", "B9", "", "未设置边角柱"},
      {113, 3, 7083, "ZKZ4", "BA", "", "未设置边角柱"},
      {114, 1, 101, "FB1", "F", "", "板/筏板上未布置板筋"},
      {114, 2, 213, "B1", "23", "", "板/筏板上未布置板筋"},
      {114, 2, 214, "B1", "24", "", "板/筏板上未布置板筋"},
      {114, 3, 306, "B2", "17", "", "板/筏板上未布置板筋"},
      {114, 3, 6001, "YB1", "37", "", "板/筏板上未布置板筋"},
      {114, 3, 6002, "YB2", "38", "", "板/筏板上未布置板筋"},
      {114, 3, 6715, "QFB2", "86", "", "板/筏板上未布置板筋"},
      {114, 3, 7020, "ZB3", "A7", "", "板/筏板上未布置板筋"},
      {134, 3, 6680, "QB9", "78", "", "存在自相交现象"},
      {134, 3, 6681, "QQ14", "7B", "", "存在自相交现象"},
      {116, 1, 101, "FB1", "F", "", "没有设置撑筋"},
      {116, 2, 210, "QTQ1", "20", "", "没有设置砌体加筋"},
      {116, 2, 211, "QTQ1", "21", "", "没有设置砌体加筋"},
      {116, 2, 212, "NQ1", "22", "", "没有设置砌体加筋"},
      {116, 2, 213, "B1", "23", "", "没有设置撑筋"},
      {116, 2, 214, "B1", "24", "", "没有设置撑筋"},
      {116, 3, 305, "QTQ1", "16", "", "没有设置砌体加筋"},
      {116, 3, 3001, "QTQ1", "1F", "", "没有设置砌体加筋"},
      {116, 3, 3002, "QTQ1", "20", "", "没有设置砌体加筋"},
      {116, 3, 3003, "QTQ1", "21", "", "没有设置砌体加筋"},
      {116, 3, 3004, "QTQ1", "22", "", "没有设置砌体加筋"},
      {116, 3, 3005, "QTQ1", "23", "", "没有设置砌体加筋"},
      {116, 3, 3006, "QTQ1", "24", "", "没有设置砌体加筋"},
      {116, 3, 3007, "NQ2", "25", "", "没有设置砌体加筋"},
      {116, 3, 5001, "QTQ1", "4D", "", "没有设置砌体加筋"},
      {116, 3, 6690, "QQ15", "7C", "", "没有设置砌体加筋"},
      {116, 3, 7031, "ZQ2", "AB", "", "没有设置砌体加筋"},
      {116, 3, 306, "B2", "17", "", "没有设置撑筋"},
      {116, 3, 3021, "B3", "31", "", "没有设置撑筋"},
      {116, 3, 6001, "YB1", "37", "", "没有设置撑筋"},
      {116, 3, 6002, "YB2", "38", "", "没有设置撑筋"},
      {116, 3, 6700, "QB2", "80", "", "没有设置撑筋"},
      {116, 3, 7010, "ZB4", "99", "", "没有设置撑筋"},
      {116, 3, 7020, "ZB3", "A7", "", "没有设置撑筋"},
      {116, 3, 7200, "ZB1", "D6", "", "没有设置撑筋"},
      {116, 3, 7201, "ZB2", "D8", "", "没有设置撑筋"},
      {116, 3, 6702, "QFB1", "88", "", "没有设置撑筋"},
      {116, 3, 6704, "QBD1", "8A", "", "没有设置板洞加强筋"},
      {116, 3, 6706, "QLL1", "8C", "", "没有设置对角斜筋或暗撑,至少二选一"},
      {116, 3, 6710, "QKL2", "91", "94", "没有设置附加箍筋"},
      {116, 3, 306, "B2", "17", "", "顶层板未设置温度筋"},
      {116, 3, 3021, "B3", "31", "", "顶层板未设置温度筋"},
      {116, 3, 6001, "YB1", "37", "", "顶层板未设置温度筋"},
      {116, 3, 6002, "YB2", "38", "", "顶层板未设置温度筋"},
      {116, 3, 6712, "QB3", "96", "", "顶层板未设置温度筋"},
      {116, 3, 7010, "ZB4", "99", "", "顶层板未设置温度筋"},
      {116, 3, 7020, "ZB3", "A7", "", "顶层板未设置温度筋"},
      {116, 3, 7200, "ZB1", "D6", "", "顶层板未设置温度筋"},
      {116, 3, 7201, "ZB2", "D8", "", "顶层板未设置温度筋"},
  };
  EXPECT_EQ(first, expected);
  EXPECT_EQ(again, first) << "a re-check with nothing fixed finds them again";
}

}  // namespace
