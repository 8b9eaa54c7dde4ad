// Dialog 231: the block library. It lists the block folder, shows what the
// chosen block frames, deletes blocks and imports and exports the template
// archive. "新建块" and "插入块" end it with that request; the caller does
// the drawing work and shows a fresh dialog, so dialogs never nest.
#pragma once
#include <memory>

#include "platform/acad/db/database.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/list_ctrl.h"
#include "tools/BlockLibrary.h"

class CDialog_BlockGj : public CAcUiDialog {
 public:
  enum Request { kNone = 0, kNewBlock = 1, kInsertBlock = 2 };
  explicit CDialog_BlockGj(CWnd* parent = nullptr);
  ~CDialog_BlockGj() override;

  Request GetRequest() const { return request_; }
  // The block to insert: the chosen item, else the one shown.
  const CString& GetInsertPath() const { return insertPath_; }

  virtual int RefillList();
  int ShowPreview(const CString& path);
  CString GetFirstBlockFile();
  void ReleasePreview();
  static void SetRememberedFile(const CString& path);

 protected:
  BOOL OnInitDialog() override;
  void OnNewBlock();
  void OnInsertBlock();
  void OnDeleteBlock();
  void OnImport();
  void OnExport();
  void OnListClick(NMHDR* nm, LRESULT* result);
  void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  blockgj::BlockLibrary library_;
  AcDbDatabase* previewDb_ = nullptr;
  int previewOwned_ = 0;  // 1 when the dialog read the drawing and must delete it
  CString previewPath_;
  Request request_ = kNone;
  CString insertPath_;
};
