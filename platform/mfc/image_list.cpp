#include "platform/mfc/image_list.h"

#include <map>
#include <memory>
#include <mutex>

#include "platform/afx_module/resource_handle.h"

namespace {

struct ImageListData {
  int cx = 16, cy = 16;
  UINT flags = 0;
  std::vector<std::wstring> sources;
};

struct Lists {
  std::mutex mutex;
  std::map<HIMAGELIST, ImageListData> lists;
  std::uintptr_t next = 0xA0000;
};

Lists& All() {
  static Lists l;
  return l;
}

std::wstring SourceOf(const void* picture) {
  const qzplat::GdiObjectInfo info = qzplat::DescribeGdiObject(picture);
  return info.source.empty() ? L"picture" : info.source;
}

int Append(HIMAGELIST list, int index, std::wstring source) {
  Lists& l = All();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto it = l.lists.find(list);
  if (it == l.lists.end()) return -1;
  auto& s = it->second.sources;
  if (index < 0 || index >= static_cast<int>(s.size())) {
    s.push_back(std::move(source));
    return static_cast<int>(s.size()) - 1;
  }
  s[static_cast<std::size_t>(index)] = std::move(source);
  return index;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  if (cx <= 0 || cy <= 0) return nullptr;
  Lists& l = All();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto h = reinterpret_cast<HIMAGELIST>(l.next);
  l.next += 4;
  ImageListData d;
  d.cx = cx;
  d.cy = cy;
  d.flags = flags;
  l.lists.emplace(h, std::move(d));
  return h;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
  Lists& l = All();
  std::lock_guard<std::mutex> lock(l.mutex);
  return l.lists.erase(list) ? TRUE : FALSE;
}

int ImageList_GetImageCount(HIMAGELIST list) {
  Lists& l = All();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto it = l.lists.find(list);
  return it == l.lists.end() ? 0 : static_cast<int>(it->second.sources.size());
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
  Lists& l = All();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto it = l.lists.find(list);
  if (it == l.lists.end()) return FALSE;
  if (cx) *cx = it->second.cx;
  if (cy) *cy = it->second.cy;
  return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP) {
  if (qzplat::DescribeGdiObject(image).kind != qzplat::GdiObjectInfo::Kind::Bitmap) return -1;
  return Append(list, -1, SourceOf(image));
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF) { return ImageList_Add(list, image, nullptr); }

int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
  if (qzplat::DescribeGdiObject(icon).kind != qzplat::GdiObjectInfo::Kind::Icon) return -1;
  return Append(list, index, SourceOf(icon));
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
  Lists& l = All();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto it = l.lists.find(list);
  if (it == l.lists.end()) return FALSE;
  auto& s = it->second.sources;
  if (index == -1) {
    s.clear();
    return TRUE;
  }
  if (index < 0 || index >= static_cast<int>(s.size())) return FALSE;
  s.erase(s.begin() + index);
  return TRUE;
}

namespace qzplat {
std::vector<std::wstring> ImageListSources(HIMAGELIST list) {
  Lists& l = All();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto it = l.lists.find(list);
  return it == l.lists.end() ? std::vector<std::wstring>{} : it->second.sources;
}
}  // namespace qzplat

CImageList::~CImageList() {
  if (owned_) DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  if (m_hImageList) return FALSE;
  m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
  return m_hImageList ? TRUE : FALSE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF) {
  CBitmap strip;
  if (!strip.LoadBitmap(bitmapId)) return FALSE;
  BITMAP info;
  strip.GetBitmap(&info);
  if (cx <= 0 || !Create(cx, info.bmHeight > 0 ? info.bmHeight : cx, ILC_COLOR, 0, grow)) return FALSE;
  const int count = info.bmWidth > 0 ? info.bmWidth / cx : 1;
  const std::wstring source = qzplat::DescribeGdiObject(strip.m_hObject).source;
  for (int i = 0; i < count; ++i) Append(m_hImageList, -1, source + L" #" + std::to_wstring(i));
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  ImageList_Destroy(m_hImageList);
  m_hImageList = nullptr;
  return TRUE;
}

BOOL CImageList::Attach(HIMAGELIST list) {
  if (m_hImageList || !list) return FALSE;
  m_hImageList = list;
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST h = m_hImageList;
  m_hImageList = nullptr;
  return h;
}

CImageList* CImageList::FromHandle(HIMAGELIST list) {
  static std::mutex mutex;
  static std::map<HIMAGELIST, std::unique_ptr<CImageList>> wrappers;
  if (!list) return nullptr;
  std::lock_guard<std::mutex> lock(mutex);
  auto& w = wrappers[list];
  if (!w) {
    w = std::make_unique<CImageList>();
    w->m_hImageList = list;
    w->owned_ = false;
  }
  return w.get();
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
  return bitmap ? ImageList_Add(m_hImageList, *bitmap, mask ? static_cast<HBITMAP>(*mask) : nullptr) : -1;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
  return bitmap ? ImageList_AddMasked(m_hImageList, *bitmap, mask) : -1;
}

COLORREF CImageList::SetBkColor(COLORREF colour) {
  const COLORREF old = bk_;
  bk_ = colour;
  return old;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT at, UINT) {
  const auto sources = qzplat::ImageListSources(m_hImageList);
  if (!dc || image < 0 || image >= static_cast<int>(sources.size())) return FALSE;
  dc->TextOut(at.x, at.y, CString(L"[image ") + CString(sources[static_cast<std::size_t>(image)]) + L"]");
  return TRUE;
}
