/*
 * Keeps GDI objects as descriptions, not pixels: each pen, brush, font, bitmap or icon made here
 * is a GdiObjectInfo in one table behind a mutex, and its handle is the key. The create and load
 * functions fill in a record and pass it to Add; DescribeGdiObject copies it back out, and
 * GetObjectW answers from that copy. LoadImageW finds a file or a module resource and reads at
 * most its header, for a size the caller left open.
 */
#include "platform/win/wingdi.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/afx_module/resource_handle.h"
#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"

namespace qzplat {
namespace {

struct GdiTable {
  std::mutex mutex;
  std::map<std::uintptr_t, GdiObjectInfo> objects;
  // Starts far above 1 to 31, which DescribeGdiObject reads as system colour brushes.
  std::uintptr_t next = 0x70000;
};

GdiTable& Gdi() {
  static GdiTable t;
  return t;
}

template <class H>
H Add(GdiObjectInfo info) {
  GdiTable& t = Gdi();
  std::lock_guard<std::mutex> lock(t.mutex);
  const std::uintptr_t h = t.next;
  t.next += 4;
  t.objects.emplace(h, std::move(info));
  return reinterpret_cast<H>(h);
}

// PNG byte order: 00 00 01 00 is 256.
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
// BMP byte order: 00 01 00 00 is 256. The value is built unsigned and then cast, so a negative
// height comes out negative.
std::int32_t LittleEndian32(const unsigned char* p) {
  return static_cast<std::int32_t>(std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                                   (std::uint32_t{p[3]} << 24));
}

// The resource type, id and file behind a LoadImage name of a module.
bool FindImageResource(HINSTANCE instance, LPCWSTR name, UINT type, std::wstring& source, std::wstring& path) {
  // Only numeric ids are looked up; a resource named by a string ends here and LoadImageW returns
  // null.
  if (!IS_INTRESOURCE(name)) return false;
  const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
  const wchar_t* kind = type == IMAGE_ICON ? L"ICON" : type == IMAGE_CURSOR ? L"CURSOR" : L"BITMAP";
  const res::FileResource* f = nullptr;
  if (const res::ResourceSet* set = res::ResourcesOf(instance)) f = set->FindFile(kind, id);
  // The given module's own resource wins; the search without a module comes after it.
  if (!f) f = res::FindFileResource(kind, id);
  if (!f) return false;
  source = std::wstring(kind) + L" " + std::to_wstring(id);
  path = f->path;
  return true;
}

}  // namespace

// Returns a copy, so the result outlives DeleteObject. A handle not in the table gives a default
// GdiObjectInfo.
GdiObjectInfo DescribeGdiObject(const void* handle) {
  const auto h = reinterpret_cast<std::uintptr_t>(handle);
  if (h >= 1 && h <= 31) {  // a system colour brush (index + 1)
    GdiObjectInfo info;
    info.kind = GdiObjectInfo::Kind::Brush;
    // Handle 6, the usual COLOR_WINDOW + 1, asks for system colour 5.
    info.colour = GetSysColor(static_cast<int>(h - 1));
    return info;
  }
  GdiTable& t = Gdi();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.objects.find(h);
  return it == t.objects.end() ? GdiObjectInfo{} : it->second;
}

HBITMAP MakePictureBitmap(const std::wstring& source, int width, int height) {
  GdiObjectInfo info;
  info.kind = GdiObjectInfo::Kind::Bitmap;
  info.source = source;
  info.width = width;
  info.height = height;
  return Add<HBITMAP>(std::move(info));
}

HICON MakePictureIcon(const std::wstring& source, int width, int height) {
  GdiObjectInfo info;
  info.kind = GdiObjectInfo::Kind::Icon;
  info.source = source;
  info.width = width;
  info.height = height;
  return Add<HICON>(std::move(info));
}

bool ReadImageSize(const std::wstring& path, int& width, int& height) {
  std::ifstream in(std::filesystem::path(WideToUtf8(path)), std::ios::binary);
  // 26 bytes reach the end of both layouts: a PNG's size lies at offsets 16 to 23, a BMP's at 18
  // to 25. A shorter file fails the read.
  unsigned char head[26] = {0};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  if (std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(head + 12, "IHDR", 4) == 0) {
    width = static_cast<int>(BigEndian32(head + 16));
    height = static_cast<int>(BigEndian32(head + 20));
    return width > 0 && height > 0;
  }
  if (head[0] == 'B' && head[1] == 'M') {
    width = LittleEndian32(head + 18);
    // A negative height marks a BMP stored top row first; the size is its absolute value.
    height = std::abs(LittleEndian32(head + 22));
    return width > 0 && height > 0;
  }
  return false;
}

}  // namespace qzplat

using qzplat::GdiObjectInfo;

HBRUSH CreateSolidBrush(COLORREF colour) {
  GdiObjectInfo info;
  info.kind = GdiObjectInfo::Kind::Brush;
  info.colour = colour;
  return qzplat::Add<HBRUSH>(std::move(info));
}

// Style and width are dropped; a pen is remembered by its colour alone.
HPEN CreatePen(int, int, COLORREF colour) {
  GdiObjectInfo info;
  info.kind = GdiObjectInfo::Kind::Pen;
  info.colour = colour;
  return qzplat::Add<HPEN>(std::move(info));
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) return nullptr;
  GdiObjectInfo info;
  info.kind = GdiObjectInfo::Kind::Font;
  info.font = *font;
  // Ends the face name within its 32 characters even if the caller filled them all.
  info.font.lfFaceName[31] = 0;
  return qzplat::Add<HFONT>(std::move(info));
}

HGDIOBJ GetStockObject(int index) {
  // One object per stock index, made on first use.
  static std::mutex mutex;
  static std::map<int, HGDIOBJ> stock;
  // Held across Add, which takes the table's mutex; take the two in this order only.
  std::lock_guard<std::mutex> lock(mutex);
  if (auto it = stock.find(index); it != stock.end()) return it->second;
  GdiObjectInfo info;
  switch (index) {
    case WHITE_BRUSH: info.kind = GdiObjectInfo::Kind::Brush; info.colour = RGB(255, 255, 255); break;
    case LTGRAY_BRUSH: info.kind = GdiObjectInfo::Kind::Brush; info.colour = RGB(192, 192, 192); break;
    case GRAY_BRUSH: info.kind = GdiObjectInfo::Kind::Brush; info.colour = RGB(128, 128, 128); break;
    case DKGRAY_BRUSH: info.kind = GdiObjectInfo::Kind::Brush; info.colour = RGB(64, 64, 64); break;
    case BLACK_BRUSH: info.kind = GdiObjectInfo::Kind::Brush; info.colour = RGB(0, 0, 0); break;
    case NULL_BRUSH: info.kind = GdiObjectInfo::Kind::Brush; info.nullBrush = true; break;
    case WHITE_PEN: info.kind = GdiObjectInfo::Kind::Pen; info.colour = RGB(255, 255, 255); break;
    case BLACK_PEN: info.kind = GdiObjectInfo::Kind::Pen; info.colour = RGB(0, 0, 0); break;
    case NULL_PEN: info.kind = GdiObjectInfo::Kind::Pen; break;
    case DEFAULT_GUI_FONT:
      info.kind = GdiObjectInfo::Kind::Font;
      // Negative asks for a character height of 12, not a cell height.
      info.font.lfHeight = -12;
      std::wcsncpy(info.font.lfFaceName, L"宋体", 31);
      break;
    default: return nullptr;
  }
  HGDIOBJ h = qzplat::Add<HGDIOBJ>(std::move(info));
  stock.emplace(index, h);
  return h;
}

BOOL DeleteObject(HGDIOBJ object) {
  auto& t = qzplat::Gdi();
  std::lock_guard<std::mutex> lock(t.mutex);
  return t.objects.erase(reinterpret_cast<std::uintptr_t>(object)) ? TRUE : FALSE;
}

BOOL DestroyIcon(HICON icon) { return DeleteObject(reinterpret_cast<HGDIOBJ>(icon)); }

int GetObjectW(HGDIOBJ object, int size, LPVOID out) {
  const GdiObjectInfo info = qzplat::DescribeGdiObject(object);
  if (info.kind == GdiObjectInfo::Kind::Bitmap && out && size >= static_cast<int>(sizeof(BITMAP))) {
    BITMAP b;
    b.bmWidth = info.width;
    b.bmHeight = info.height;
    // Counted at four bytes a pixel: a width of 10 gives 40.
    b.bmWidthBytes = info.width * 4;
    *static_cast<BITMAP*>(out) = b;
    return static_cast<int>(sizeof(BITMAP));
  }
  if (info.kind == GdiObjectInfo::Kind::Font && out && size >= static_cast<int>(sizeof(LOGFONTW))) {
    *static_cast<LOGFONTW*>(out) = info.font;
    return static_cast<int>(sizeof(LOGFONTW));
  }
  // Other kinds, unknown handles, a null out and too small a buffer all end here; a null out does
  // not get the size needed.
  return 0;
}

HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
  if (!name) return nullptr;
  std::wstring source;
  std::wstring path;
  if (flags & LR_LOADFROMFILE) {
    if (IS_INTRESOURCE(name)) return nullptr;
    path = name;
    source = path;
    std::error_code ec;
    // The error_code form reports a bad path as false instead of throwing.
    if (!std::filesystem::is_regular_file(std::filesystem::path(qzplat::WideToUtf8(path)), ec)) return nullptr;
  } else if (!qzplat::FindImageResource(instance, name, type, source, path)) {
    return nullptr;
  }
  int w = cx, h = cy;
  int fw = 0, fh = 0;
  if ((w == 0 || h == 0) && qzplat::ReadImageSize(path, fw, fh)) {
    // Each side is filled in alone: 16 x 0 asked of a 32 x 32 file gives 16 x 32.
    if (w == 0) w = fw;
    if (h == 0) h = fh;
  }
  if (type == IMAGE_ICON || type == IMAGE_CURSOR) {
    // ReadImageSize knows PNG and BMP only, so an icon or cursor file in another format gets the
    // system icon size. A bitmap whose size can't be read keeps its 0.
    if (w == 0) w = GetSystemMetrics(SM_CXICON);
    if (h == 0) h = GetSystemMetrics(SM_CYICON);
    return qzplat::MakePictureIcon(source, w, h);
  }
  return qzplat::MakePictureBitmap(source, w, h);
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  // Zero sizes let LoadImageW take them from the file, and flags of 0 make it look among module
  // resources, not at a path.
  return static_cast<HICON>(LoadImageW(instance, name, IMAGE_ICON, 0, 0, 0));
}

HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
  return static_cast<HBITMAP>(LoadImageW(instance, name, IMAGE_BITMAP, 0, 0, 0));
}
