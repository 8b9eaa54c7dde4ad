/*
 * Turns calls on the wrapper classes into reads and changes of the in-memory model. Typically a
 * method resolves its dispatch pointer to the expected object, reports itself through Call,
 * converts its VARIANT arguments and then acts. Navigation runs from the application through
 * workbooks and worksheets to ranges and page set-up; each step returns a new object that shares
 * the application pointer and carries one reference for the caller. Bad arguments leave as OLE
 * dispatch exceptions before the model is changed.
 */
#include "suite/qzshared/excel/ExcelWrappers.h"

#include <cmath>

#include "suite/qzshared/excel/ExcelObjects.h"

using namespace qzsuite::excel;

namespace {

// Finds the object behind a wrapper. An empty wrapper passes both casts as null, so it ends in the
// same exception as an object of another class. The static_cast relies on the wrapped interface
// being an ExcelObject.
template <class T>
T& Target(const COleDispatchDriver& driver) {
  T* object = dynamic_cast<T*>(static_cast<ExcelObject*>(driver.m_lpDispatch));
  if (!object) AfxThrowOleDispatchException(L"对象不存在", E_POINTER);
  return *object;
}

// Range, Borders and Font share one class, so the cast in Target cannot tell them apart; kind
// does. A GetFont result wrapped as a Range is refused here.
RangeObject& RangeTarget(const COleDispatchDriver& driver, RangeObject::Kind kind) {
  RangeObject& r = Target<RangeObject>(driver);
  if (r.kind != kind) AfxThrowOleDispatchException(L"对象不支持此操作", DISP_E_TYPEMISMATCH);
  return r;
}

// The call is counted and logged before it acts; describe runs only for the log.
template <class F>
void Call(const ExcelObject& o, const wchar_t* method, F&& describe) {
  ExcelApplication& app = o.App();
  if (app.CallLogEnabled())
    app.Enter(o.Describe(), method, describe());
  else
    app.Enter(L"", method, CString());
}

CString Args(const VARIANT& a) { return DescribeArg(a); }
CString Args(const VARIANT& a, const VARIANT& b) { return DescribeArg(a) + L"," + DescribeArg(b); }
CString Quoted(LPCTSTR text) {
  CString s;
  s.Format(L"\"%s\"", text ? text : L"");
  return s;
}
CString Number(double d) {
  CString s;
  s.Format(L"%g", d);
  return s;
}

// Being noreturn, it lets AsNumber end in its default case without a return value.
[[noreturn]] void Mismatch() { AfxThrowOleDispatchException(L"类型不匹配", DISP_E_TYPEMISMATCH); }

// An omitted argument is an error variant with this one code; other error codes do not count as
// omitted.
bool IsOmitted(const VARIANT& v) { return v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND; }

double AsNumber(const VARIANT& v) {
  switch (v.vt) {
    case VT_I2: return v.iVal;
    case VT_I4: return v.lVal;
    case VT_R8: return v.dblVal;
    // True is -1 in automation, so a method that refuses negative numbers also refuses True.
    case VT_BOOL: return v.iVal ? -1 : 0;
    default: Mismatch();
  }
}

bool AsBool(const VARIANT& v) { return AsNumber(v) != 0; }

// Numbers are not turned into text. An omitted argument fails here too, which is what makes the
// first cell of GetRange mandatory.
const CString& AsText(const VARIANT& v) {
  if (v.vt != VT_BSTR) Mismatch();
  return v.bstrVal;
}

// The new object shares the application pointer and refers to the same sheet model, so changes
// made through it show in the range it came from.
LPDISPATCH NewRange(const RangeObject& from, const CellBox& box, RangeObject::Kind kind) {
  return new RangeObject(from.AppPtr(), from.sheet, box, kind);
}

// The box is widened to the merged areas it touches, so fn may also run on cells outside r.box.
void EachCell(RangeObject& r, const std::function<void(Cell&)>& fn) { r.sheet.ForEachCell(r.box, fn); }

}  // namespace

// _Application

void _Application::SetVisible(BOOL visible) {
  auto& o = Target<ApplicationObject>(*this);
  Call(o, L"SetVisible", [&] { return Number(visible); });
  o.App().visible = visible != 0;
}

void _Application::SetUserControl(BOOL user) {
  auto& o = Target<ApplicationObject>(*this);
  Call(o, L"SetUserControl", [&] { return Number(user); });
  o.App().userControl = user != 0;
}

LPDISPATCH _Application::GetWorkbooks() {
  auto& o = Target<ApplicationObject>(*this);
  Call(o, L"GetWorkbooks", [] { return CString(); });
  return new WorkbooksObject(o.AppPtr());
}

double _Application::CentimetersToPoints(double centimeters) {
  auto& o = Target<ApplicationObject>(*this);
  Call(o, L"CentimetersToPoints", [&] { return Number(centimeters); });
  // An inch is 2.54 cm or 72 points, so 1.27 cm gives 36.
  return centimeters * 72.0 / 2.54;
}

// Workbooks

LPDISPATCH Workbooks::Add(const VARIANT& templateFile) {
  auto& o = Target<WorkbooksObject>(*this);
  Call(o, L"Add", [&] { return Args(templateFile); });
  // Only an omitted template is accepted. The check comes before AddWorkbook, so a refused call
  // leaves no empty workbook behind.
  if (!IsOmitted(templateFile)) AfxThrowOleDispatchException(L"找不到模板文件", DISP_E_EXCEPTION);
  WorkbookModel& book = o.App().AddWorkbook();
  // A new workbook starts with one sheet, so GetItem(1) works on it at once.
  book.sheets.push_back(std::make_unique<ExcelSheetModel>(L"Sheet1"));
  // The object keeps a reference to the book, not a copy, so the book must stay at its address
  // while the object lives.
  return new WorkbookObject(o.AppPtr(), book);
}

long Workbooks::GetCount() {
  auto& o = Target<WorkbooksObject>(*this);
  Call(o, L"GetCount", [] { return CString(); });
  return static_cast<long>(o.App().Workbooks().size());
}

// _Workbook, Worksheets

LPDISPATCH _Workbook::GetSheets() {
  auto& o = Target<WorkbookObject>(*this);
  Call(o, L"GetSheets", [] { return CString(); });
  return new WorksheetsObject(o.AppPtr(), o.book);
}

LPDISPATCH Worksheets::GetItem(const VARIANT& index) {
  auto& o = Target<WorksheetsObject>(*this);
  Call(o, L"GetItem", [&] { return Args(index); });
  const double i = AsNumber(index);
  // Indexes count from 1 and must be whole: with one sheet, 1 picks sheets[0], while 0, 2 and 1.5
  // throw. The comparison with floor also stops a NaN, which passes the first two tests. A sheet
  // name as text fails earlier, in AsNumber.
  if (i < 1 || i > static_cast<double>(o.book.sheets.size()) || i != std::floor(i))
    AfxThrowOleDispatchException(L"下标越界", DISP_E_BADINDEX);
  return new WorksheetObject(o.AppPtr(), *o.book.sheets[static_cast<std::size_t>(i) - 1]);
}

long Worksheets::GetCount() {
  auto& o = Target<WorksheetsObject>(*this);
  Call(o, L"GetCount", [] { return CString(); });
  return static_cast<long>(o.book.sheets.size());
}

// _Worksheet

LPDISPATCH _Worksheet::GetRange(const VARIANT& cell1, const VARIANT& cell2) {
  auto& o = Target<WorksheetObject>(*this);
  Call(o, L"GetRange", [&] { return Args(cell1, cell2); });
  CellBox a, b;
  if (!ParseBox(AsText(cell1), a)) AfxThrowOleDispatchException(L"单元格引用无效", DISP_E_EXCEPTION);
  if (IsOmitted(cell2)) return new RangeObject(o.AppPtr(), o.sheet, a, RangeObject::Kind::Range);
  if (!ParseBox(AsText(cell2), b)) AfxThrowOleDispatchException(L"单元格引用无效", DISP_E_EXCEPTION);
  // Either argument may itself be a rectangle, and the result encloses both: "A1:B2" with "C5"
  // gives A1:C5. The order of the corners does not matter.
  const CellBox box{std::min(a.row1, b.row1), std::min(a.col1, b.col1), std::max(a.row2, b.row2),
                    std::max(a.col2, b.col2)};
  return new RangeObject(o.AppPtr(), o.sheet, box, RangeObject::Kind::Range);
}

LPDISPATCH _Worksheet::GetPageSetup() {
  auto& o = Target<WorksheetObject>(*this);
  Call(o, L"GetPageSetup", [] { return CString(); });
  return new PageSetupObject(o.AppPtr(), o.sheet);
}

// Range

void Range::SetMergeCells(const VARIANT& merge) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"SetMergeCells", [&] { return Args(merge); });
  if (AsBool(merge)) r.sheet.Merge(r.box);
}

void Range::Merge(const VARIANT& across) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"Merge", [&] { return Args(across); });
  // IsOmitted has to be tested first, because AsBool throws on an omitted argument. On a sheet
  // without merged areas, A1:C2 merged across gives A1:C1 and A2:C2.
  if (!IsOmitted(across) && AsBool(across)) {
    // Across: one merged area per row.
    for (int row = r.box.row1; row <= r.box.row2; ++row) r.sheet.Merge(CellBox{row, r.box.col1, row, r.box.col2});
  } else {
    r.sheet.Merge(r.box);
  }
}

void Range::SetValue2(const VARIANT& value) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"SetValue2", [&] { return Args(value); });
  // Values are kept as text whatever their type: the number 12.5 is stored as "12.5". An empty
  // variant leaves text empty and clears hasValue below, which sets it apart from an empty string.
  CString text;
  if (value.vt == VT_BSTR)
    text = value.bstrVal;
  else if (value.vt != VT_EMPTY)
    text.Format(L"%g", AsNumber(value));
  // A cell is the usual target: no per-cell closure for it.
  if (r.box.row1 == r.box.row2 && r.box.col1 == r.box.col2 && r.sheet.Merges().empty()) {
    Cell& c = r.sheet.At(r.box.row1, r.box.col1);
    c.value = std::move(text);
    c.hasValue = value.vt != VT_EMPTY;
    return;
  }
  // The text is copied here and not moved, because each cell of the box needs its own.
  EachCell(r, [&](Cell& c) {
    c.value = text;
    c.hasValue = value.vt != VT_EMPTY;
  });
}

VARIANT Range::GetValue2() {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"GetValue2", [] { return CString(); });
  VARIANT v;
  // Only the top left cell is read. Find is used instead of At so that reading does not create
  // cells.
  const Cell* c = r.sheet.Find(r.box.row1, r.box.col1);
  if (c && c->hasValue) {
    v.vt = VT_BSTR;
    v.bstrVal = c->value;
  }
  return v;
}

void Range::SetWrapText(const VARIANT& wrap) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"SetWrapText", [&] { return Args(wrap); });
  // Converted once before the loop, so a wrong type throws before any cell has changed.
  const bool on = AsBool(wrap);
  EachCell(r, [&](Cell& c) { c.style.wrap = on; });
}

void Range::SetRowHeight(const VARIANT& height) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"SetRowHeight", [&] { return Args(height); });
  const double h = AsNumber(height);
  if (h < 0 || h > 409) AfxThrowOleDispatchException(L"无法设置行高", DISP_E_EXCEPTION);
  // Heights belong to rows, not cells: they are set for the rows of the box alone, without
  // widening to merged areas.
  for (int row = r.box.row1; row <= r.box.row2; ++row) r.sheet.SetRowHeight(row, h);
}

void Range::SetHorizontalAlignment(const VARIANT& alignment) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"SetHorizontalAlignment", [&] { return Args(alignment); });
  const double a = AsNumber(alignment);
  if (a < 0 || a > 255) AfxThrowOleDispatchException(L"无法设置对齐方式", DISP_E_EXCEPTION);
  EachCell(r, [&](Cell& c) { c.style.hAlign = static_cast<std::uint8_t>(a); });
}

void Range::SetColumnWidth(const VARIANT& width) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"SetColumnWidth", [&] { return Args(width); });
  const double w = AsNumber(width);
  if (w < 0 || w > 255) AfxThrowOleDispatchException(L"无法设置列宽", DISP_E_EXCEPTION);
  // As with row heights, just the columns of the box are set, and no cells are created.
  for (int col = r.box.col1; col <= r.box.col2; ++col) r.sheet.SetColumnWidth(col, w);
}

void Range::SetNumberFormat(const VARIANT& format) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"SetNumberFormat", [&] { return Args(format); });
  // Only the exact text "@" turns the flag on; any other format text turns it off.
  const bool text = AsText(format) == L"@";
  EachCell(r, [&](Cell& c) { c.style.textFormat = text; });
}

LPDISPATCH Range::GetResize(const VARIANT& rows, const VARIANT& columns) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"GetResize", [&] { return Args(rows, columns); });
  // An omitted size keeps the present one, and the top left cell stays fixed: B2:C3 resized to 1
  // row with columns omitted gives B2:C2. The original range object is not changed.
  const int height = IsOmitted(rows) ? r.box.row2 - r.box.row1 + 1 : static_cast<int>(AsNumber(rows));
  const int width = IsOmitted(columns) ? r.box.col2 - r.box.col1 + 1 : static_cast<int>(AsNumber(columns));
  if (height < 1 || width < 1 || r.box.row1 + height - 1 > kMaxRows || r.box.col1 + width - 1 > kMaxColumns)
    AfxThrowOleDispatchException(L"区域大小无效", DISP_E_EXCEPTION);
  return NewRange(r, CellBox{r.box.row1, r.box.col1, r.box.row1 + height - 1, r.box.col1 + width - 1},
                  RangeObject::Kind::Range);
}

LPDISPATCH Range::GetBorders() {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"GetBorders", [] { return CString(); });
  // The same rectangle under another kind, so that RangeTarget admits it to the Borders methods
  // only.
  return NewRange(r, r.box, RangeObject::Kind::Borders);
}

LPDISPATCH Range::GetFont() {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"GetFont", [] { return CString(); });
  return NewRange(r, r.box, RangeObject::Kind::Font);
}

VARIANT Range::Select() {
  auto& r = RangeTarget(*this, RangeObject::Kind::Range);
  Call(r, L"Select", [] { return CString(); });
  // The box is recorded as it stands, without widening to merged areas. A later selection on the
  // sheet replaces it.
  r.sheet.Select(r.box);
  VARIANT v;
  v.vt = VT_BOOL;
  // -1 is the automation value for True.
  v.iVal = -1;
  return v;
}

// Borders, Font_Excel

void Borders::SetWeight(const VARIANT& weight) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Borders);
  Call(r, L"SetWeight", [&] { return Args(weight); });
  const double w = AsNumber(weight);
  if (w != 1 && w != 2 && w != 4 && w != -4138) AfxThrowOleDispatchException(L"无法设置边框粗细", DISP_E_EXCEPTION);
  // The weight itself is not kept, and since 0 is refused above, this method can add borders but
  // not remove them.
  EachCell(r, [](Cell& c) { c.style.border = true; });
}

void Font_Excel::SetBold(const VARIANT& bold) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Font);
  Call(r, L"SetBold", [&] { return Args(bold); });
  const bool on = AsBool(bold);
  EachCell(r, [&](Cell& c) { c.style.bold = on; });
}

void Font_Excel::SetSize(const VARIANT& size) {
  auto& r = RangeTarget(*this, RangeObject::Kind::Font);
  Call(r, L"SetSize", [&] { return Args(size); });
  const double s = AsNumber(size);
  // The lower limit of 1 keeps 0 free for its meaning in CellStyle, the default size.
  if (s < 1 || s > 409) AfxThrowOleDispatchException(L"无法设置字号", DISP_E_EXCEPTION);
  EachCell(r, [&](Cell& c) { c.style.fontSize = static_cast<std::uint16_t>(s); });
}

// PageSetup

namespace {

// Shared start of the page setters: finds the object, reports the call and returns the sheet's own
// set-up for the caller to change. args arrives as finished text, so it is built even when the log
// is off.
PageSetupModel& Page(const COleDispatchDriver& d, const wchar_t* method, const CString& args) {
  auto& o = Target<PageSetupObject>(d);
  Call(o, method, [&] { return args; });
  return o.sheet.Page();
}

// Negative values must be refused because PageSetupModel uses them for a margin never set; 0 is a
// valid margin. The exception comes before the assignment, so the old margin stays.
double Margin(double points) {
  if (points < 0 || points > 1000) AfxThrowOleDispatchException(L"页边距无效", DISP_E_EXCEPTION);
  return points;
}

}  // namespace

// Header texts are stored as given; codes inside them are not checked or interpreted here.
void PageSetup::SetCenterHeader(LPCTSTR text) { Page(*this, L"SetCenterHeader", Quoted(text)).centerHeader = text; }
void PageSetup::SetRightHeader(LPCTSTR text) { Page(*this, L"SetRightHeader", Quoted(text)).rightHeader = text; }
void PageSetup::SetLeftHeader(LPCTSTR text) { Page(*this, L"SetLeftHeader", Quoted(text)).leftHeader = text; }

void PageSetup::SetPrintArea(LPCTSTR area) {
  PageSetupModel& p = Page(*this, L"SetPrintArea", Quoted(area));
  CellBox box;
  // The parsed box serves only as a check and is then dropped; the text itself is stored, "$"
  // marks included. A null or empty text skips the check. When the check fails the earlier area
  // stays, although the call has already been reported.
  if (area && *area && !ParseBox(area, box)) AfxThrowOleDispatchException(L"打印区域无效", DISP_E_EXCEPTION);
  p.printArea = area;
}

void PageSetup::SetPrintTitleRows(LPCTSTR rows) {
  PageSetupModel& p = Page(*this, L"SetPrintTitleRows", Quoted(rows));
  CellBox box;
  // Whole rows pass the check because ParseBox fills in the columns: "$2:$2" is read as A2:XFD2.
  if (rows && *rows && !ParseBox(rows, box)) AfxThrowOleDispatchException(L"打印标题行无效", DISP_E_EXCEPTION);
  p.printTitleRows = rows;
}

void PageSetup::SetCenterHorizontally(BOOL centre) {
  Page(*this, L"SetCenterHorizontally", Number(centre)).centerHorizontally = centre != 0;
}
void PageSetup::SetTopMargin(double points) { Page(*this, L"SetTopMargin", Number(points)).topMargin = Margin(points); }
void PageSetup::SetBottomMargin(double points) {
  Page(*this, L"SetBottomMargin", Number(points)).bottomMargin = Margin(points);
}
void PageSetup::SetRightMargin(double points) {
  Page(*this, L"SetRightMargin", Number(points)).rightMargin = Margin(points);
}
void PageSetup::SetLeftMargin(double points) { Page(*this, L"SetLeftMargin", Number(points)).leftMargin = Margin(points); }
void PageSetup::SetHeaderMargin(double points) {
  Page(*this, L"SetHeaderMargin", Number(points)).headerMargin = Margin(points);
}
void PageSetup::SetFooterMargin(double points) {
  Page(*this, L"SetFooterMargin", Number(points)).footerMargin = Margin(points);
}

void PageSetup::SetOrientation(long orientation) {
  PageSetupModel& p = Page(*this, L"SetOrientation", Number(static_cast<double>(orientation)));
  // 0 is refused because the model uses it for an orientation never set, so once set, the
  // orientation cannot be cleared through this method.
  if (orientation != 1 && orientation != 2) AfxThrowOleDispatchException(L"无效的纸张方向", DISP_E_EXCEPTION);
  p.orientation = orientation;
}
