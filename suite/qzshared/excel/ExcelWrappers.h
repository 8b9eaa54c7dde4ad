// The suite's dispatch wrapper classes of the spreadsheet object model.
// Each holds one dispatch interface (COleDispatchDriver): built empty or
// from an IDispatch*, assigned by copy, released when destroyed; getters
// return a new IDispatch* that the caller wraps at once.
//
// Numbers arrive as VT_I2, VT_I4, VT_R8 or VT_BOOL variants, texts as
// VT_BSTR, an omitted argument as VT_ERROR DISP_E_PARAMNOTFOUND; another
// type throws COleDispatchException (DISP_E_TYPEMISMATCH), as does a call
// on an empty wrapper or a reference that names no cell. Every call is an
// automation call of the application (see ExcelApplication.h).
#pragma once
#include "platform/ole/dispatch_driver.h"
#include "platform/ole/ole_variant.h"

class _Application : public COleDispatchDriver {
 public:
  _Application() = default;
  _Application(LPDISPATCH d) : COleDispatchDriver(d) {}
  void SetVisible(BOOL visible);
  void SetUserControl(BOOL user);
  LPDISPATCH GetWorkbooks();
  double CentimetersToPoints(double centimeters);
};

class Workbooks : public COleDispatchDriver {
 public:
  Workbooks() = default;
  Workbooks(LPDISPATCH d) : COleDispatchDriver(d) {}
  LPDISPATCH Add(const VARIANT& templateFile);
  long GetCount();
};

class _Workbook : public COleDispatchDriver {
 public:
  _Workbook() = default;
  _Workbook(LPDISPATCH d) : COleDispatchDriver(d) {}
  LPDISPATCH GetSheets();
};

class Worksheets : public COleDispatchDriver {
 public:
  Worksheets() = default;
  Worksheets(LPDISPATCH d) : COleDispatchDriver(d) {}
  LPDISPATCH GetItem(const VARIANT& index);
  long GetCount();
};

class _Worksheet : public COleDispatchDriver {
 public:
  _Worksheet() = default;
  _Worksheet(LPDISPATCH d) : COleDispatchDriver(d) {}
  LPDISPATCH GetRange(const VARIANT& cell1, const VARIANT& cell2);
  LPDISPATCH GetPageSetup();
};

class Range : public COleDispatchDriver {
 public:
  Range() = default;
  Range(LPDISPATCH d) : COleDispatchDriver(d) {}
  void SetMergeCells(const VARIANT& merge);
  void Merge(const VARIANT& across);
  void SetValue2(const VARIANT& value);
  VARIANT GetValue2();
  void SetWrapText(const VARIANT& wrap);
  void SetRowHeight(const VARIANT& height);
  void SetHorizontalAlignment(const VARIANT& alignment);
  void SetColumnWidth(const VARIANT& width);
  void SetNumberFormat(const VARIANT& format);
  LPDISPATCH GetResize(const VARIANT& rows, const VARIANT& columns);
  LPDISPATCH GetBorders();
  LPDISPATCH GetFont();
  VARIANT Select();
};

class Borders : public COleDispatchDriver {
 public:
  Borders() = default;
  Borders(LPDISPATCH d) : COleDispatchDriver(d) {}
  // 1 hairline, 2 thin, -4138 medium, 4 thick: each gives the range's cells a line on every edge.
  void SetWeight(const VARIANT& weight);
};

class Font_Excel : public COleDispatchDriver {
 public:
  Font_Excel() = default;
  Font_Excel(LPDISPATCH d) : COleDispatchDriver(d) {}
  void SetBold(const VARIANT& bold);
  void SetSize(const VARIANT& size);
};

class PageSetup : public COleDispatchDriver {
 public:
  PageSetup() = default;
  PageSetup(LPDISPATCH d) : COleDispatchDriver(d) {}
  void SetCenterHeader(LPCTSTR text);
  void SetRightHeader(LPCTSTR text);
  void SetLeftHeader(LPCTSTR text);
  void SetPrintArea(LPCTSTR area);
  void SetPrintTitleRows(LPCTSTR rows);
  void SetCenterHorizontally(BOOL centre);
  void SetTopMargin(double points);
  void SetBottomMargin(double points);
  void SetRightMargin(double points);
  void SetLeftMargin(double points);
  void SetHeaderMargin(double points);
  void SetFooterMargin(double points);
  void SetOrientation(long orientation);
};
