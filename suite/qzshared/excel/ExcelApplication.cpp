#include "suite/qzshared/excel/ExcelApplication.h"

#include "platform/ole/dispatch_driver.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzshared/excel/ExcelXlsxWriter.h"

namespace qzsuite::excel {
namespace {

struct Settings {
  bool available = true;
  int failAt = 0;
  bool logging = false;
  bool write = true;
  CString folder;
  std::function<void(const HandOverNote&)> handler;
  std::shared_ptr<ExcelApplication> last;
};

Settings& S() {
  static Settings s;
  return s;
}

CString OutputFolder() {
  if (!S().folder.IsEmpty()) return S().folder;
  const CString project = qzsuite::ProjectDirectory();
  return project.IsEmpty() ? CString() : project + L"/reports";
}

}  // namespace

ExcelApplication::ExcelApplication() : failAt_(S().failAt), logging_(S().logging) {}
ExcelApplication::~ExcelApplication() = default;

void ExcelApplication::Enter(const wchar_t* object, const wchar_t* method, const CString& args) {
  ++calls_;
  if (!closed && failAt_ > 0 && calls_ == failAt_) closed = true;
  if (logging_) {
    CString line;
    line.Format(L"%s.%s(%s)", object, method, args);
    if (closed) line += L" !failed";
    log_.push_back(line);
  }
  if (closed) AfxThrowOleDispatchException(L"远程过程调用失败: Excel 已关闭", RPC_E_DISCONNECTED);
}

WorkbookModel& ExcelApplication::AddWorkbook() {
  workbooks_.push_back(std::make_unique<WorkbookModel>());
  return *workbooks_.back();
}

void ExcelApplication::ObjectGone() {
  if (--objects_ == 0) HandOver();
}

void ExcelApplication::HandOver() {
  // Without the user's control the program quits and its workbooks go unsaved;
  // a program the user closed has nothing left.
  if (!visible || !userControl || closed || !S().write) return;
  for (const auto& book : workbooks_) {
    HandOverNote note;
    CString title;
    if (!book->sheets.empty())
      if (const Cell* a1 = book->sheets.front()->Find(1, 1)) title = a1->value;
    const CString folder = OutputFolder();
    if (folder.IsEmpty()) {
      note.error = L"没有打开的工程,工作簿未保存";
    } else if (WriteNewXlsxFile(*book, folder, title, note.path, note.error)) {
      written_.push_back(note.path);
      const CString project = qzsuite::ProjectDirectory();
      note.shownPath = note.path;
      if (!project.IsEmpty() && note.path.Find(project + L"/") == 0) note.shownPath = note.path.Mid(project.GetLength() + 1);
    }
    if (S().handler) S().handler(note);
  }
}

void SetApplicationAvailable(bool available) { S().available = available; }
bool ApplicationAvailable() { return S().available; }
void SetFailAtCall(int k) { S().failAt = k; }
void SetCallLogEnabled(bool enabled) { S().logging = enabled; }
void SetWriteOnHandOver(bool write) { S().write = write; }
void SetOutputFolder(const CString& folder) { S().folder = folder; }
void SetHandOverHandler(std::function<void(const HandOverNote&)> handler) { S().handler = std::move(handler); }
std::shared_ptr<ExcelApplication> LastApplication() { return S().last; }
void ForgetLastApplication() { S().last.reset(); }

std::shared_ptr<ExcelApplication> StartApplication() {
  if (!S().available) return nullptr;
  auto app = std::make_shared<ExcelApplication>();
  S().last = app;
  return app;
}

}  // namespace qzsuite::excel
