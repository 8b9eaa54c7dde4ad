// CDialog: dialogs made from the module's dialog templates.
//
// Create makes a modeless dialog; DoModal a modal one, whose loop the UI
// driver in force runs (IUiDriver::RunModal) until the dialog ends, nested
// modal dialogs included. The template's controls are created as child
// windows, so GetDlgItem finds them; a control of an unregistered window
// class makes the creation fail, as on the target.
//
// As on the target: a dialog gets WM_SIZE while it is created, before its
// controls exist; EndDialog ends a modal dialog's loop and hides a modeless
// dialog; WM_CLOSE becomes IDCANCEL; Escape sends IDCANCEL and Enter the
// default button's command; control notifications are not dispatched
// while UpdateData runs.
#pragma once
#include "platform/mfc/wnd.h"

namespace qzplat::res {
struct DialogTemplate;
}

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog();
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);
  ~CDialog() override;

  // Modeless; FALSE when the template is missing or a control cannot be made.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
  // IDOK, IDCANCEL or the EndDialog code; -1 when the dialog cannot be made.
  virtual INT_PTR DoModal();
  void EndDialog(int result);
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  BOOL PreTranslateMessage(MSG* msg) override;

  UINT GetTemplateId() const { return m_nIDHelp; }
  BOOL IsModal() const { return modal_ ? TRUE : FALSE; }
  // Dialog units of the template's font to pixels.
  void MapDialogRect(LPRECT rect) const;
  void SetDefID(UINT id);
  DWORD GetDefID() const;
  void GotoDlgCtrl(CWnd* control);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;

  UINT m_nIDHelp = 0;
  LPCTSTR m_lpszTemplateName = nullptr;
  CWnd* m_pParentWnd = nullptr;
  // The module whose template is looked up first (null: the usual order).
  HINSTANCE m_hTemplateInstance = nullptr;

  // The host's main frame is a modal dialog's owner when it names none.
  static CWnd* DefaultOwner();

 protected:
  // Makes the window and its controls from the template and sends
  // WM_INITDIALOG; false when that fails.
  bool CreateFromTemplate(const qzplat::res::DialogTemplate& t, HINSTANCE instance, HWND owner, bool modal);
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  bool modal_ = false;
  int baseX_ = 6;   // pixels per 4 horizontal dialog units
  int baseY_ = 12;  // pixels per 8 vertical dialog units
};

namespace qzplat {
// Why the last dialog creation on this thread failed, empty when it did not.
std::wstring LastDialogError();
}  // namespace qzplat
