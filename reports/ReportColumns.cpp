/*
 * Defines each report as data: a title and an ordered list of columns, from which one common
 * export routine can work. A column's place in the list is its place on the sheet, so inserting
 * one shifts those after it. The two editor layouts share a title and therefore one PageInfo.ini
 * section.
 */
#include "reports/ReportColumns.h"

#include <initializer_list>

namespace reports {

namespace {

// The editor's columns: the eight both layouts begin with, then middle,
// then the variable.
std::vector<ReportColumn> EditOtherItemColumns(std::initializer_list<ReportColumn> middle) {
  // Each entry reads caption, width key, data field, alignment, default width.
  std::vector<ReportColumn> columns{{L"序号", L"indexs", L"indexs", 2, 6},
                                    {L"计算项目", L"calitemname", L"calitemname", 2, 16},
                                    {L"定额编号", L"decode", L"decode", 2, 10},
                                    {L"定额名称", L"dename", L"dename", 2, 20},
                                    {L"单位", L"unit", L"unit", 2, 6},
                                    {L"计算结果", L"quantity", L"quantity", 2, 10},
                                    {L"计算公式", L"transformula", L"transformula", 2, 24},
                                    {L"平面位置", L"positions", L"positions", 2, 10}};
  columns.insert(columns.end(), middle);
  columns.push_back({L"变量", L"variable", L"variable", 2, 8});
  return columns;
}

}  // namespace

const ReportLayout& EditOtherItemQuotaLayout() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference; the other layouts work the same way.
  static const ReportLayout layout{kEditOtherItemTitle, EditOtherItemColumns({})};
  return layout;
}

const ReportLayout& EditOtherItemBillLayout() {
  static const ReportLayout layout{kEditOtherItemTitle,
                                   EditOtherItemColumns({{L"清单编号", L"qdcode", L"qdcode", 2, 14},
                                                         {L"清单名称", L"qdname", L"qdname", 2, 20},
                                                         {L"清单单位", L"qdunit", L"qdunit", 2, 8},
                                                         {L"清单主体", L"mainmode", L"mainmode", 2, 8},
                                                         {L"项目特征", L"itemcharacter", L"itemcharacter", 2, 12}})};
  return layout;
}

const ReportLayout& ZfgclLayout() {
  // The keys of B and C carry a trailing blank; names match without blanks around them.
  static const ReportLayout layout{kZfgclTitle,
                                   {{L"序号", L"indexs", L"indexs", 2, 6},
                                    {L"编码", L"code ", L"code", 2, 16},
                                    {L"项目名称", L"calitem ", L"calitem", 3, 30},
                                    {L"单位", L"unit", L"unit", 4, 8},
                                    {L"工程量", L"gcl", L"gcl", 2, 14}}};
  return layout;
}

const ReportLayout& UnitGclLayout() {
  static const ReportLayout layout{kUnitGclTitle,
                                   {{L"单位", L"Unit", L"unit", 2, 20}, {L"工程量", L"Gcl", L"gcl", 2, 22}}};
  return layout;
}

CString PageInfoSection(const CString& title) {
  // CString compares the text, not the pointer, so the title must match exactly; a changed title
  // constant stays in step here because both sides use the same constant.
  if (title == kZfgclTitle) return L"Zfgcl";
  if (title == kUnitGclTitle) return L"UnitGcl";
  if (title == kEditOtherItemTitle) return L"EditOtherItem";
  return CString();
}

}  // namespace reports
