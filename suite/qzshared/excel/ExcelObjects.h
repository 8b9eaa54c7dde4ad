// The automation objects of the in-process spreadsheet application: each
// is a reference-counted dispatch interface over a part of the in-memory
// model, and keeps its application alive. The wrapper classes
// (ExcelWrappers.h) reach them; nothing else should.
#pragma once
#include <memory>

#include "platform/ole/oaidl.h"
#include "suite/qzshared/excel/ExcelApplication.h"

namespace qzsuite::excel {

class ExcelObject : public IDispatch {
 public:
  explicit ExcelObject(std::shared_ptr<ExcelApplication> app) : app_(std::move(app)) { app_->ObjectMade(); }
  ExcelObject(const ExcelObject&) = delete;
  ExcelObject& operator=(const ExcelObject&) = delete;

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  ExcelApplication& App() const { return *app_; }
  const std::shared_ptr<ExcelApplication>& AppPtr() const { return app_; }
  // How the call log names the object ("Range(A1:L1)").
  virtual CString Describe() const = 0;

 protected:
  ~ExcelObject() override {
    auto app = std::move(app_);
    app->ObjectGone();
  }

 private:
  std::shared_ptr<ExcelApplication> app_;
  ULONG refs_ = 1;
};

class ApplicationObject final : public ExcelObject {
 public:
  using ExcelObject::ExcelObject;
  CString Describe() const override { return L"Application"; }
};

class WorkbooksObject final : public ExcelObject {
 public:
  using ExcelObject::ExcelObject;
  CString Describe() const override { return L"Workbooks"; }
};

class WorkbookObject final : public ExcelObject {
 public:
  WorkbookObject(std::shared_ptr<ExcelApplication> app, WorkbookModel& book) : ExcelObject(std::move(app)), book(book) {}
  CString Describe() const override { return L"Workbook"; }
  WorkbookModel& book;
};

class WorksheetsObject final : public ExcelObject {
 public:
  WorksheetsObject(std::shared_ptr<ExcelApplication> app, WorkbookModel& book)
      : ExcelObject(std::move(app)), book(book) {}
  CString Describe() const override { return L"Worksheets"; }
  WorkbookModel& book;
};

class WorksheetObject final : public ExcelObject {
 public:
  WorksheetObject(std::shared_ptr<ExcelApplication> app, ExcelSheetModel& sheet)
      : ExcelObject(std::move(app)), sheet(sheet) {}
  CString Describe() const override { return L"Worksheet"; }
  ExcelSheetModel& sheet;
};

// Range, Borders and Font: one rectangle of a sheet.
class RangeObject final : public ExcelObject {
 public:
  enum class Kind { Range, Borders, Font };
  RangeObject(std::shared_ptr<ExcelApplication> app, ExcelSheetModel& sheet, const CellBox& box, Kind kind)
      : ExcelObject(std::move(app)), sheet(sheet), box(box), kind(kind) {}
  CString Describe() const override;
  ExcelSheetModel& sheet;
  CellBox box;
  Kind kind;
};

class PageSetupObject final : public ExcelObject {
 public:
  PageSetupObject(std::shared_ptr<ExcelApplication> app, ExcelSheetModel& sheet)
      : ExcelObject(std::move(app)), sheet(sheet) {}
  CString Describe() const override { return L"PageSetup"; }
  ExcelSheetModel& sheet;
};

// The text the call log shows for an argument.
CString DescribeArg(const VARIANT& v);

}  // namespace qzsuite::excel
