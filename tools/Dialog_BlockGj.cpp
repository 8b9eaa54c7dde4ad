/*
 * Runs the block library dialog: the list, a text preview of one block's drawing, and the file
 * actions on the block folder. Row numbers in the list double as indexes into library_, so the two
 * are refilled together. A click selects in library_, loads the drawing through ShowPreview and
 * stores the path in CBlockGjLogic, where the next dialog finds it. New and insert only record a
 * request and end the dialog; ShowBlockGjDialog reads that request, does the drawing work once the
 * dialog is destroyed, and then opens another one.
 */
#include "tools/Dialog_BlockGj.h"

#include <memory>

#include "common/DocResourceScope.h"
#include "platform/acad/db/block_table.h"
#include "platform/win/fileapi.h"
#include "platform/win/shell_paths.h"
#include "resources/resource.h"
#include "suite/qzarxcore/QzClsCad.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzquantui/floordwg/CFloorDwg_Control.h"
#include "suite/qzshared/paths/qzmfc_paths.h"
#include "suite/qzuikit/ui/CQZFileDialogEx.h"
#include "tools/BlockFolder.h"
#include "tools/BlockGjLogic.h"
#include "tools/CpmdLogic.h"
#include "tools/PreviewView.h"
#include "tools/ZipFileManager.h"

BEGIN_MESSAGE_MAP(CDialog_BlockGj, CAcUiDialog)
  ON_BN_CLICKED(IDC_BLOCKGJ_NEW, &CDialog_BlockGj::OnNewBlock)
  ON_BN_CLICKED(IDC_BLOCKGJ_IMPORT, &CDialog_BlockGj::OnImport)
  ON_BN_CLICKED(IDC_BLOCKGJ_EXPORT, &CDialog_BlockGj::OnExport)
  ON_BN_CLICKED(IDC_BLOCKGJ_DELETE, &CDialog_BlockGj::OnDeleteBlock)
  ON_BN_CLICKED(IDC_BLOCKGJ_INSERT, &CDialog_BlockGj::OnInsertBlock)
  ON_NOTIFY(NM_CLICK, IDC_BLOCKGJ_LIST, &CDialog_BlockGj::OnListClick)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

CDialog_BlockGj::CDialog_BlockGj(CWnd* parent)
    : CAcUiDialog(IDD_DLG_BLOCKGJ, parent), library_(blockgj::BlockFolder()) {}

// Frees a drawing still held when the dialog ended by a route that did not release it, such as
// Esc, which goes through OnCancel and not OnClose.
CDialog_BlockGj::~CDialog_BlockGj() { ReleasePreview(); }

void CDialog_BlockGj::SetRememberedFile(const CString& path) { CBlockGjLogic::RememberedFile() = path; }

BOOL CDialog_BlockGj::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  // Only the position changes, to x 0 and y 73; the flags make the call ignore the zero size and
  // the null window order.
  SetWindowPos(nullptr, 0, 73, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RefillList();
  if (!GetDlgItem(IDC_BLOCKGJ_PREVIEW)) return FALSE;
  // With nothing remembered, the first block in the folder takes its place. The file may have gone
  // since it was remembered, so its existence is checked before the preview to avoid an error box
  // on opening.
  if (CBlockGjLogic::RememberedFile().IsEmpty()) SetRememberedFile(GetFirstBlockFile());
  const CString remembered = CBlockGjLogic::RememberedFile();
  if (!remembered.IsEmpty() && PathFileExistsW(remembered)) ShowPreview(remembered);
  return TRUE;
}

int CDialog_BlockGj::RefillList() {
  library_.Refill();
  auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_BLOCKGJ_LIST));
  if (!list) return 0;
  list->DeleteAllItems();
  const CStringArray& names = library_.Names();
  // Row i shows names[i]; OnListClick depends on this when it hands the row number to
  // library_.Select.
  for (int i = 0; i < names.GetSize(); ++i) list->InsertItem(i, names[i], i);
  return 1;
}

CString CDialog_BlockGj::GetFirstBlockFile() {
  // A separate library over the same folder is filled, so looking up the first file leaves the
  // selection and names in library_ alone.
  blockgj::BlockLibrary library(library_.Folder());
  library.Refill();
  if (library.Names().IsEmpty()) return L"";
  return blockgj::BlockPath(library.Folder(), library.Names()[0]);
}

void CDialog_BlockGj::ReleasePreview() {
  // Only a drawing read for the preview is deleted; an open document's stays.
  if (previewDb_ && previewOwned_) delete previewDb_;
  // Clearing the pointer and the flag makes a second call do nothing to the drawing. Several
  // handlers release before ending the dialog, and the destructor then releases again.
  previewDb_ = nullptr;
  previewOwned_ = 0;
  previewPath_.Empty();
  if (CWnd* preview = GetDlgItem(IDC_BLOCKGJ_PREVIEW)) preview->SetWindowText(L"");
}

// Replaces the preview with the drawing at path and returns 1, or 0 if it cannot be opened. The
// old preview goes first, so after a failure the text is blank and previewPath_ is empty.
int CDialog_BlockGj::ShowPreview(const CString& path) {
  ReleasePreview();
  int flag = 0;
  AcDbDatabase* db = nullptr;
  {
    // The document lock covers just the fetching of the drawing and is gone before the error box
    // can appear.
    QzCls::cad::CDocLock lock;
    db = CFloorDwg_Control::Instance()->GetDWGFileDataBase(path, flag);
  }
  if (!db) {
    UIFunction::QZMessageBox(L"块打开失败！", L"", 0);
    return 0;
  }
  previewDb_ = db;
  // The flag filled in by the fetch decides ownership: nonzero means ReleasePreview deletes the
  // drawing, zero means it only forgets the pointer.
  previewOwned_ = flag;
  previewPath_ = path;
  // The extents are recalculated before the view is derived from the drawing.
  db->updateExt(false);
  AcDbObjectIdArray ids;
  CCpmdLogic::CollectModelSpaceIds(db, ids);
  const blockgj::PreviewView view = blockgj::PreviewViewOf(db);
  // Strips the folder and a four-character extension: "D:\lib\A1.dwg" becomes "A1.dwg" and then
  // "A1". Without a backslash ReverseFind gives -1, so Mid(0) keeps the whole string; a name of
  // four characters or fewer is left uncut.
  CString name = path.Mid(path.ReverseFind(L'\\') + 1);
  if (name.GetLength() > 4) name = name.Left(name.GetLength() - 4);
  if (CWnd* preview = GetDlgItem(IDC_BLOCKGJ_PREVIEW))
    preview->SetWindowText(blockgj::DescribePreview(name, view, ids.length()));
  return 1;
}

void CDialog_BlockGj::OnListClick(NMHDR* nm, LRESULT* result) {
  *result = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(nm);
  // A click on the empty part of the list arrives with item -1 and changes nothing.
  if (item->iItem < 0) return;
  library_.Select(item->iItem);
  const CString path = library_.SelectedPath();
  if (path.IsEmpty()) return;
  ShowPreview(path);
  SetRememberedFile(path);
}

void CDialog_BlockGj::OnNewBlock() {
  ReleasePreview();
  // The request, not the value given to EndDialog, tells the caller why the dialog ended.
  request_ = kNewBlock;
  EndDialog(0);
}

void CDialog_BlockGj::OnInsertBlock() {
  // The path must be taken before ReleasePreview, which empties previewPath_. With neither a
  // selection nor a preview it stays empty, and the insertion then receives a null drawing.
  insertPath_ = library_.SelectedPath();
  if (insertPath_.IsEmpty()) insertPath_ = previewPath_;
  ReleasePreview();
  request_ = kInsertBlock;
  EndDialog(0);
}

void CDialog_BlockGj::OnDeleteBlock() {
  const CString name = library_.SelectedName();
  // With nothing selected there is nothing to delete, so the list is just read again from the
  // folder.
  if (name.IsEmpty()) {
    RefillList();
    return;
  }
  if (UIFunction::QZMessageBox(L"确定要删除块:" + name, L"", 33) != IDOK) return;
  // The path is copied while the selection still stands, since the steps below need it after the
  // file is gone and the list refilled.
  const CString path = library_.SelectedPath();
  // If the block on show is the one being deleted, its drawing is let go before the file is
  // removed. Paths are compared without case, as Windows file names are.
  if (!previewPath_.IsEmpty() && previewPath_.CompareNoCase(path) == 0) ReleasePreview();
  DeleteFileW(path);
  if (CBlockGjLogic::RememberedFile().CompareNoCase(path) == 0) SetRememberedFile(L"");
  RefillList();
  const CString first = GetFirstBlockFile();
  if (!first.IsEmpty()) ShowPreview(first);
}

void CDialog_BlockGj::OnImport() {
  CQZFileDialogEx::FileDialogInfo info;
  info.first = 1;
  info.second = 1;
  info.title = L"请选择您要导入的文件";
  info.filter = L"块构件模板文件(*.zip)|*.zip||";
  info.defaultExt = L".zip";
  info.startFolder = QzMfc::Fun::GetSysDataPath() + L"\\工程库";
  const CString zip = CQZFileDialogEx::GetFilePath(info);
  // Cancelling the file dialog gives an empty path and skips the extraction; the list is refilled
  // either way.
  if (!zip.IsEmpty()) CZipFileManager::ExtractZipFile(zip, blockgj::BlockFolder(true));
  RefillList();
}

void CDialog_BlockGj::OnExport() {
  ReleasePreview();
  CQZFileDialogEx::FileDialogInfo info;
  info.first = 0;
  info.second = 0;
  info.title = L"导出块构件";
  info.prompt = L"是否覆盖当前文件夹内的所有内容";
  info.startFolder = QzMfc::Fun::GetSysDataPath() + L"\\工程库";
  const CString folder = CQZFileDialogEx::GetFilePath(info);
  if (folder.IsEmpty()) return;
  // Creates missing parent folders too, so a typed path several levels deep can receive the
  // archive.
  SHCreateDirectoryExW(nullptr, folder, nullptr);
  CStringArray paths;
  const CStringArray& names = library_.Names();
  for (int i = 0; i < names.GetSize(); ++i) paths.Add(blockgj::BlockPath(library_.Folder(), names[i]));
  CZipFileManager::ZipFiles(folder + L"\\块构件模板.zip", paths, 0, 0);
}

void CDialog_BlockGj::OnClose() {
  ReleasePreview();
  CAcUiDialog::OnClose();
}

// The library is shown again after every creation or insertion, one dialog
// at a time, until the user closes it.
void CBlockGjLogic::ShowBlockGjDialog() {
  for (;;) {
    CDialog_BlockGj::Request request = CDialog_BlockGj::kNone;
    // Request and path are copied out because the dialog is destroyed at the end of the inner
    // block, before scope.PopNow and before any drawing work.
    CString insertPath;
    {
      CDocResourceScope scope;
      {
        CDialog_BlockGj dialog;
        dialog.DoModal();
        request = dialog.GetRequest();
        insertPath = dialog.GetInsertPath();
      }
      scope.PopNow();
    }
    if (request == CDialog_BlockGj::kNewBlock) {
      CBlockGjLogic().CreateBlockGj();
    } else if (request == CDialog_BlockGj::kInsertBlock) {
      int flag = 0;
      // flag starts at 0 and an empty path skips the fetch, so in that case db is null and nothing
      // is deleted below. Otherwise a nonzero flag makes this loop the owner, and the drawing is
      // deleted only after the insertion has used it.
      AcDbDatabase* db = insertPath.IsEmpty() ? nullptr : CFloorDwg_Control::Instance()->GetDWGFileDataBase(insertPath, flag);
      CBlockGjLogic().InsertBlockGj(insertPath, db);
      if (flag) delete db;
    } else {
      // Closing the window leaves the request at kNone, which is the loop's way out.
      return;
    }
  }
}
