// The suite's picture controls. Each keeps what it was told to draw (a PNG
// resource of the module, or a picture file) and shows that picture's name
// as its state when the picture exists: the module's resource script
// carries no PNG art and the sample's system data no picture files, so the
// headless windows read as their plain controls.
//   CPngButton   a button drawn from a strip of four PNG frames (states)
//   CPngStatic   a static drawn from one PNG
//   CQzImageStatic a static drawn from a picture file, one colour transparent
//   CImageButton a button drawn from a normal and a hover picture file
//   CQzImageCombo, CQzListCtrl  the combo box and list control of the kit
#pragma once
#include "platform/mfc/button.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/static_ctrl.h"
#include "platform/text/cstring.h"

class CPngButton : public CButton {
 public:
  // The PNG resource id, the width of one frame, its first frame and type.
  BOOL Load(UINT resourceId, int frameWidth, int firstFrame, const wchar_t* type);
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  UINT ResourceId() const { return resourceId_; }
  int FrameWidth() const { return frameWidth_; }
  bool AutoSize() const { return autoSize_; }

 private:
  UINT resourceId_ = 0;
  int frameWidth_ = 0;
  bool autoSize_ = false;
};

class CPngStatic : public CStatic {
 public:
  BOOL Load(UINT resourceId, int frameWidth, int firstFrame, const wchar_t* type);
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  UINT ResourceId() const { return resourceId_; }

 private:
  UINT resourceId_ = 0;
  bool autoSize_ = false;
};

class CQzImageStatic : public CStatic {
 public:
  // The picture file (module path) and its transparent colour; FALSE when
  // the file does not exist (the static stays plain).
  BOOL SetImagePath(const CString& path, COLORREF transparent);
  const CString& ImagePath() const { return path_; }

 private:
  CString path_;
};

class CImageButton : public CButton {
 public:
  BOOL SetNormalImg(const CString& path);
  BOOL SetHoverImg(const CString& path);
  void SetToolTip(const CString& text) { toolTip_ = text; }
  const CString& NormalImg() const { return normal_; }
  const CString& HoverImg() const { return hover_; }
  const CString& ToolTip() const { return toolTip_; }

 private:
  CString normal_, hover_, toolTip_;
};

class CQzImageCombo : public CComboBox {};

class CQzListCtrl : public CListCtrl {
 public:
  void SetRowHeight(int height) { rowHeight_ = height; }
  int GetRowHeight() const { return rowHeight_; }

 private:
  int rowHeight_ = 0;
};
