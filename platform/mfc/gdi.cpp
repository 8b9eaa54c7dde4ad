#include "platform/mfc/gdi.h"

#include <cwchar>
#include <map>
#include <memory>
#include <mutex>

#include "platform/afx_module/resource_handle.h"
#include "platform/mfc/window_manager.h"
#include "platform/mfc/wnd.h"

namespace {

template <class T>
T* Wrapper(HGDIOBJ object) {
  static std::mutex mutex;
  static std::map<HGDIOBJ, std::unique_ptr<T>> wrappers;
  if (!object) return nullptr;
  std::lock_guard<std::mutex> lock(mutex);
  auto& w = wrappers[object];
  if (!w) {
    w = std::make_unique<T>();
    w->m_hObject = object;
  }
  return w.get();
}

std::wstring Hex(COLORREF c) {
  wchar_t buffer[16];
  std::swprintf(buffer, 16, L"#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return buffer;
}

std::wstring RectText(const RECT& r) {
  return std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," + std::to_wstring(r.right) + L"," +
         std::to_wstring(r.bottom);
}

struct DcTable {
  std::mutex mutex;
  std::map<HDC, CDC*> live;
  std::uintptr_t next = 0x90000;
};

DcTable& Dcs() {
  static DcTable t;
  return t;
}

// Non-owning wrappers, so that a temporary object never deletes the handle.
class CTempGdiObject : public CGdiObject {
 public:
  CTempGdiObject() { owned_ = false; }
};
class CTempBrush : public CBrush {
 public:
  CTempBrush() { owned_ = false; }
};
class CTempPen : public CPen {
 public:
  CTempPen() { owned_ = false; }
};
class CTempFont : public CFont {
 public:
  CTempFont() { owned_ = false; }
};
class CTempBitmap : public CBitmap {
 public:
  CTempBitmap() { owned_ = false; }
};

}  // namespace

// ------------------------------------------------------------ objects

CGdiObject::~CGdiObject() {
  if (owned_) DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (m_hObject || !object) return FALSE;
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  const BOOL ok = ::DeleteObject(m_hObject);
  m_hObject = nullptr;
  return ok;
}

BOOL CGdiObject::CreateStockObject(int index) {
  m_hObject = ::GetStockObject(index);
  owned_ = false;  // stock objects are never deleted
  return m_hObject ? TRUE : FALSE;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) { return Wrapper<CTempGdiObject>(object); }

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
  if (m_hObject) return FALSE;
  m_hObject = reinterpret_cast<HGDIOBJ>(::CreateSolidBrush(colour));
  return TRUE;
}

CBrush* CBrush::FromHandle(HBRUSH brush) { return Wrapper<CTempBrush>(reinterpret_cast<HGDIOBJ>(brush)); }

BOOL CPen::CreatePen(int style, int width, COLORREF colour) {
  if (m_hObject) return FALSE;
  m_hObject = reinterpret_cast<HGDIOBJ>(::CreatePen(style, width, colour));
  return TRUE;
}

CPen* CPen::FromHandle(HPEN pen) { return Wrapper<CTempPen>(reinterpret_cast<HGDIOBJ>(pen)); }

BOOL CFont::CreateFontIndirect(const LOGFONT* font) {
  if (m_hObject || !font) return FALSE;
  m_hObject = reinterpret_cast<HGDIOBJ>(::CreateFontIndirectW(font));
  return m_hObject ? TRUE : FALSE;
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC*) {
  LOGFONT f;
  // Tenths of a point at 96 pixels per inch, as a character height.
  f.lfHeight = -((pointSize * 96 + 360) / 720);
  f.lfWeight = FW_NORMAL;
  f.lfCharSet = DEFAULT_CHARSET;
  if (faceName) std::wcsncpy(f.lfFaceName, faceName, 31);
  return CreateFontIndirect(&f);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName) {
  LOGFONT f;
  f.lfHeight = height;
  f.lfWidth = width;
  f.lfEscapement = escapement;
  f.lfOrientation = orientation;
  f.lfWeight = weight;
  f.lfItalic = italic;
  f.lfUnderline = underline;
  f.lfStrikeOut = strikeOut;
  f.lfCharSet = charSet;
  f.lfOutPrecision = outPrecision;
  f.lfClipPrecision = clipPrecision;
  f.lfQuality = quality;
  f.lfPitchAndFamily = pitchAndFamily;
  if (faceName) std::wcsncpy(f.lfFaceName, faceName, 31);
  return CreateFontIndirect(&f);
}

CFont* CFont::FromHandle(HFONT font) { return Wrapper<CTempFont>(reinterpret_cast<HGDIOBJ>(font)); }

BOOL CBitmap::LoadBitmap(UINT id) {
  if (m_hObject) return FALSE;
  m_hObject = reinterpret_cast<HGDIOBJ>(::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
  return m_hObject ? TRUE : FALSE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
  if (m_hObject) return FALSE;
  m_hObject = reinterpret_cast<HGDIOBJ>(qzplat::MakePictureBitmap(L"memory", width, height));
  return TRUE;
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return Wrapper<CTempBitmap>(reinterpret_cast<HGDIOBJ>(bitmap)); }

// ------------------------------------------------------------ device contexts

CDC::CDC() {
  DcTable& t = Dcs();
  std::lock_guard<std::mutex> lock(t.mutex);
  m_hDC = reinterpret_cast<HDC>(t.next);
  t.next += 4;
  t.live.emplace(m_hDC, this);
  font_ = ::GetStockObject(DEFAULT_GUI_FONT);
  brush_ = ::GetStockObject(WHITE_BRUSH);
  pen_ = ::GetStockObject(BLACK_PEN);
}

CDC::~CDC() {
  DcTable& t = Dcs();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.live.erase(m_hDC);
}

CDC* CDC::FromHandle(HDC dc) {
  DcTable& t = Dcs();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.live.find(dc);
  return it == t.live.end() ? nullptr : it->second;
}

BOOL CDC::CreateCompatibleDC(CDC*) { return TRUE; }
BOOL CDC::DeleteDC() { return TRUE; }

void CDC::Record(std::wstring line) {
  // Bounded, so a window painting in a loop cannot grow it without end.
  if (drawn_.size() >= 4096) drawn_.erase(drawn_.begin());
  drawn_.push_back(std::move(line));
}

COLORREF CDC::SetTextColor(COLORREF colour) {
  const COLORREF old = textColour_;
  textColour_ = colour;
  return old;
}

COLORREF CDC::SetBkColor(COLORREF colour) {
  const COLORREF old = bkColour_;
  bkColour_ = colour;
  return old;
}

int CDC::SetBkMode(int mode) {
  const int old = bkMode_;
  bkMode_ = mode;
  return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  if (!object) return nullptr;
  const qzplat::GdiObjectInfo info = qzplat::DescribeGdiObject(object->m_hObject);
  HGDIOBJ* slot = nullptr;
  switch (info.kind) {
    case qzplat::GdiObjectInfo::Kind::Font: slot = &font_; break;
    case qzplat::GdiObjectInfo::Kind::Brush: slot = &brush_; break;
    case qzplat::GdiObjectInfo::Kind::Pen: slot = &pen_; break;
    case qzplat::GdiObjectInfo::Kind::Bitmap: slot = &bitmap_; break;
    default: return nullptr;
  }
  HGDIOBJ old = *slot;
  *slot = object->m_hObject;
  return CGdiObject::FromHandle(old);
}

CFont* CDC::SelectObject(CFont* font) {
  HGDIOBJ old = font_;
  if (font) font_ = font->m_hObject;
  return CFont::FromHandle(reinterpret_cast<HFONT>(old));
}

CBrush* CDC::SelectObject(CBrush* brush) {
  HGDIOBJ old = brush_;
  if (brush) brush_ = brush->m_hObject;
  return CBrush::FromHandle(reinterpret_cast<HBRUSH>(old));
}

CPen* CDC::SelectObject(CPen* pen) {
  HGDIOBJ old = pen_;
  if (pen) pen_ = pen->m_hObject;
  return CPen::FromHandle(reinterpret_cast<HPEN>(old));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  HGDIOBJ old = bitmap_;
  if (bitmap) bitmap_ = bitmap->m_hObject;
  return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(old));
}

CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(CGdiObject::FromHandle(::GetStockObject(index))); }

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour) {
  if (!rect) return;
  bkColour_ = colour;  // as on the target, FillSolidRect leaves the background colour set
  Record(L"fill " + RectText(*rect) + L" " + Hex(colour));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
  const RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, colour);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  if (!rect || !brush) return;
  const qzplat::GdiObjectInfo info = qzplat::DescribeGdiObject(brush->m_hObject);
  Record(L"fill " + RectText(*rect) + L" " + (info.nullBrush ? std::wstring(L"none") : Hex(info.colour)));
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  if (format & DT_CALCRECT) {
    if (rect) rect->right = rect->left + qzplat::wm::TextWidth(text.str());
    if (rect) rect->bottom = rect->top + 12;
    return 12;
  }
  Record(L"text " + (rect ? RectText(*rect) : std::wstring(L"-")) + L" " + Hex(textColour_) + L" \"" + text.str() + L"\"");
  return 12;
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
  Record(L"text " + std::to_wstring(x) + L"," + std::to_wstring(y) + L" " + Hex(textColour_) + L" \"" + text.str() + L"\"");
  return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const { return CSize(qzplat::wm::TextWidth(text.str()), 12); }

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  Record(L"rectangle " + RectText(RECT{left, top, right, bottom}));
  return TRUE;
}

CPoint CDC::MoveTo(int x, int y) {
  const CPoint old(pos_);
  pos_.x = x;
  pos_.y = y;
  return old;
}

BOOL CDC::LineTo(int x, int y) {
  Record(L"line " + std::to_wstring(pos_.x) + L"," + std::to_wstring(pos_.y) + L"," + std::to_wstring(x) + L"," +
         std::to_wstring(y));
  pos_.x = x;
  pos_.y = y;
  return TRUE;
}

BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state) {
  if (!rect) return FALSE;
  Record(L"frame " + RectText(*rect) + L" " + std::to_wstring(type) + L" " + std::to_wstring(state));
  return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC*, int, int, DWORD) {
  Record(L"blit " + RectText(RECT{x, y, x + width, y + height}));
  return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
  const qzplat::GdiObjectInfo info = qzplat::DescribeGdiObject(icon);
  Record(L"icon " + std::to_wstring(x) + L"," + std::to_wstring(y) + L" " + info.source);
  return TRUE;
}

int CDC::SaveDC() { return 1; }
BOOL CDC::RestoreDC(int) { return TRUE; }

int CDC::GetDeviceCaps(int index) const { return index == LOGPIXELSX || index == LOGPIXELSY ? 96 : 0; }

CPaintDC::CPaintDC(CWnd* wnd) : m_pWnd(wnd) {}
CPaintDC::~CPaintDC() {
  if (m_pWnd) m_pWnd->ValidateRect(nullptr);
}
