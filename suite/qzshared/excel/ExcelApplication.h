// The in-process spreadsheet application behind the program id
// "Excel.Application": its workbooks in memory, the log of the automation
// calls made on its objects, and what happens when the caller lets go.
//
// The application lives while any of its objects is referenced. When the
// last reference goes, an application that was made visible and handed to
// the user (SetVisible(1), SetUserControl(1)) keeps its workbooks open for
// the user; this build writes each of them as an .xlsx file into the
// project's "reports" folder, named after the text of its first sheet's
// cell A1 and a number that never overwrites an earlier file, and tells the
// hand-over handler the path. An application not handed to the user quits
// with its workbooks unsaved, as the spreadsheet program does.
//
// Switches of the stand-in: the application can be made unable to start
// (the host's --no-excel, tests), and the k-th automation call can be made
// to fail as when the user closes the program during an export: that call
// and every later one throw COleDispatchException, and the closed
// application leaves no file.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qzshared/excel/ExcelSheetModel.h"

namespace qzsuite::excel {

struct WorkbookModel {
  std::vector<std::unique_ptr<ExcelSheetModel>> sheets;
};

class ExcelApplication {
 public:
  ExcelApplication();
  ~ExcelApplication();
  ExcelApplication(const ExcelApplication&) = delete;
  ExcelApplication& operator=(const ExcelApplication&) = delete;

  // Every automation call enters here first: it is counted and logged, and
  // it throws when the application is gone or the call is the one set to fail.
  void Enter(const wchar_t* object, const wchar_t* method, const CString& args);
  bool CallLogEnabled() const { return logging_; }

  WorkbookModel& AddWorkbook();
  const std::vector<std::unique_ptr<WorkbookModel>>& Workbooks() const { return workbooks_; }
  const std::vector<CString>& CallLog() const { return log_; }
  int CallCount() const { return calls_; }

  bool visible = false;
  bool userControl = false;
  bool closed = false;  // the user closed it (a failed call)

  // Objects of the application alive now; the last one going hands over.
  void ObjectMade() { ++objects_; }
  void ObjectGone();

  // The paths written at the hand-over.
  const std::vector<CString>& WrittenFiles() const { return written_; }

 private:
  void HandOver();

  std::vector<std::unique_ptr<WorkbookModel>> workbooks_;
  std::vector<CString> log_;
  std::vector<CString> written_;
  int calls_ = 0;
  int failAt_ = 0;
  int objects_ = 0;
  bool logging_ = false;
};

// What the hand-over did with one workbook: the file written (path, and
// the path relative to the project folder for display) or why not.
struct HandOverNote {
  CString path;
  CString shownPath;
  CString error;
};

// Switches (user-interface thread). They apply to applications created afterwards.
void SetApplicationAvailable(bool available);
bool ApplicationAvailable();
// 0: no call fails. k: the k-th call of each new application fails.
void SetFailAtCall(int k);
// Whether new applications log their calls (off by default: a big export
// makes millions of calls).
void SetCallLogEnabled(bool enabled);
// Whether a hand-over writes files (tests of the object model turn it off).
void SetWriteOnHandOver(bool write);
// The folder that hand-overs write into; empty: "<project folder>/reports".
void SetOutputFolder(const CString& folder);
void SetHandOverHandler(std::function<void(const HandOverNote&)> handler);

// The application created last, kept for inspection after it was let go;
// null before the first.
std::shared_ptr<ExcelApplication> LastApplication();
void ForgetLastApplication();

// Creates an application (the program id's class factory); null when the
// application cannot start.
std::shared_ptr<ExcelApplication> StartApplication();

}  // namespace qzsuite::excel
