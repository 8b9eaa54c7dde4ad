// The column tables of the four workbook layouts: caption, width key of
// PageInfo.ini, data field and alignment (2 left, 3 centred, 4 right),
// with the width used when the key is missing.
#pragma once
#include <vector>

#include "platform/text/cstring.h"

namespace reports {

struct ReportColumn {
  const wchar_t* caption;
  const wchar_t* widthKey;
  const wchar_t* field;
  int alignment;
  short defaultWidth;
};

struct ReportLayout {
  const wchar_t* title;
  std::vector<ReportColumn> columns;
};

inline constexpr const wchar_t* kEditOtherItemTitle = L"编辑其他项目";
inline constexpr const wchar_t* kZfgclTitle = L"区域构件检验----做法工程量";
inline constexpr const wchar_t* kUnitGclTitle = L"区域构件检验----单位工程量";

const ReportLayout& EditOtherItemQuotaLayout();  // 9 columns, A to I
const ReportLayout& EditOtherItemBillLayout();   // 14 columns, A to N
const ReportLayout& ZfgclLayout();               // 5 columns, A to E
const ReportLayout& UnitGclLayout();             // 2 columns, A and B

// The PageInfo.ini section of a report title; "" for any other title.
CString PageInfoSection(const CString& title);

}  // namespace reports
