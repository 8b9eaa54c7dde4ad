// The class library's GDI classes. Objects are kept as data (wingdi.h);
// a CDC records the colours, mode and objects set on it and what was
// drawn, so a handler's painting decisions can be read back.
#pragma once
#include <string>
#include <vector>

#include "platform/mfc/afx_types.h"
#include "platform/mfc/object.h"
#include "platform/win/wingdi.h"
#include "platform/text/cstring.h"

class CWnd;

class CGdiObject : public CObject {
 public:
  CGdiObject() = default;
  ~CGdiObject() override;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ m_hObject = nullptr;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  operator HGDIOBJ() const { return m_hObject; }
  BOOL Attach(HGDIOBJ object);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  int GetObject(int size, LPVOID out) const { return ::GetObjectW(m_hObject, size, out); }
  BOOL CreateStockObject(int index);
  // A wrapper of a handle that does not own it (the class library's
  // temporary objects); one per handle.
  static CGdiObject* FromHandle(HGDIOBJ object);

 protected:
  bool owned_ = true;  // DeleteObject on destruction
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
  BOOL CreateSolidBrush(COLORREF colour);
  operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
  static CBrush* FromHandle(HBRUSH brush);
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
  BOOL CreatePen(int style, int width, COLORREF colour);
  operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }
  static CPen* FromHandle(HPEN pen);
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONT* font);
  // Size in tenths of a point, as the class library takes it.
  BOOL CreatePointFont(int pointSize, LPCTSTR faceName, class CDC* dc = nullptr);
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
  int GetLogFont(LOGFONT* font) const { return GetObject(sizeof(LOGFONT), font); }
  operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }
  static CFont* FromHandle(HFONT font);
};

class CBitmap : public CGdiObject {
 public:
  BOOL LoadBitmap(UINT id);
  int GetBitmap(BITMAP* out) const { return GetObject(sizeof(BITMAP), out); }
  BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
  operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
  static CBitmap* FromHandle(HBITMAP bitmap);
};

class CDC : public CObject {
 public:
  CDC();
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  // The device context of a handle; a window's WM_CTLCOLOR and WM_ERASEBKGND
  // pass the one the window manager made for the call.
  static CDC* FromHandle(HDC dc);

  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();

  COLORREF SetTextColor(COLORREF colour);
  COLORREF GetTextColor() const { return textColour_; }
  COLORREF SetBkColor(COLORREF colour);
  COLORREF GetBkColor() const { return bkColour_; }
  int SetBkMode(int mode);
  int GetBkMode() const { return bkMode_; }

  CGdiObject* SelectObject(CGdiObject* object);
  CFont* SelectObject(CFont* font);
  CBrush* SelectObject(CBrush* brush);
  CPen* SelectObject(CPen* pen);
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectStockObject(int index);
  HGDIOBJ SelectedFont() const { return font_; }
  HGDIOBJ SelectedBrush() const { return brush_; }

  void FillSolidRect(LPCRECT rect, COLORREF colour);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
  void FillRect(LPCRECT rect, CBrush* brush);
  int DrawText(const CString& text, LPRECT rect, UINT format);
  BOOL TextOut(int x, int y, const CString& text);
  CSize GetTextExtent(const CString& text) const;
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
  CPoint MoveTo(int x, int y);
  BOOL LineTo(int x, int y);
  BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state);
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
  BOOL DrawIcon(int x, int y, HICON icon);
  int SaveDC();
  BOOL RestoreDC(int saved);
  int GetDeviceCaps(int index) const;

  // What was drawn, one line per call ("fill 0,0,10,10 #RRGGBB", "text ...").
  const std::vector<std::wstring>& Drawn() const { return drawn_; }

 private:
  void Record(std::wstring line);

  COLORREF textColour_ = RGB(0, 0, 0);
  COLORREF bkColour_ = RGB(255, 255, 255);
  int bkMode_ = OPAQUE;
  HGDIOBJ font_ = nullptr;
  HGDIOBJ brush_ = nullptr;
  HGDIOBJ pen_ = nullptr;
  HGDIOBJ bitmap_ = nullptr;
  POINT pos_;
  std::vector<std::wstring> drawn_;
};

// The device contexts of painting: of the client area (CPaintDC between
// BeginPaint and EndPaint, CClientDC) and of the whole window.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  CWnd* m_pWnd;
};

class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd) : m_pWnd(wnd) {}
  CWnd* m_pWnd;
};

class CWindowDC : public CDC {
 public:
  explicit CWindowDC(CWnd* wnd) : m_pWnd(wnd) {}
  CWnd* m_pWnd;
};
