/*
 * Stores the id or path it is given, looks the picture up and, if the control has a window, sets
 * it as the bitmap. The result tells whether the picture was found, even when no window could show
 * it. After a failed lookup the new id or path is still kept and the bitmap stays as it was.
 */
#include "suite/qzuikit/controls/CPngButton.h"

#include <filesystem>
#include <string>

#include "platform/afx_module/resource_handle.h"
#include "platform/win/fileapi.h"
#include "platform/win/wingdi.h"

namespace {

// A picture of the module's resources: its handle when the resource exists.
HBITMAP PngResource(UINT id, int width) {
  // A height of 0 asks for the resource's own height.
  HANDLE image = LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_BITMAP, width, 0, 0);
  return static_cast<HBITMAP>(image);
}

// A picture file: a picture named after the file when it exists.
HBITMAP PictureFile(const CString& path) {
  if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return nullptr;
  // Just the name after the last slash is passed on: C:\img\a.png gives a.png.
  std::wstring name = path.GetString();
  const std::size_t slash = name.find_last_of(L"\\/");
  if (slash != std::wstring::npos) name.erase(0, slash + 1);
  return qzplat::MakePictureBitmap(name, 16, 16);
}

}  // namespace

BOOL CPngButton::Load(UINT resourceId, int frameWidth, int, const wchar_t*) {
  resourceId_ = resourceId;
  frameWidth_ = frameWidth;
  HBITMAP picture = PngResource(resourceId, frameWidth);
  if (picture && m_hWnd) SetBitmap(picture);
  return picture != nullptr;
}

BOOL CPngStatic::Load(UINT resourceId, int frameWidth, int, const wchar_t*) {
  resourceId_ = resourceId;
  HBITMAP picture = PngResource(resourceId, frameWidth);
  if (picture && m_hWnd) SetBitmap(picture);
  return picture != nullptr;
}

BOOL CQzImageStatic::SetImagePath(const CString& path, COLORREF) {
  path_ = path;
  HBITMAP picture = PictureFile(path);
  if (picture && m_hWnd) SetBitmap(picture);
  return picture != nullptr;
}

BOOL CImageButton::SetNormalImg(const CString& path) {
  normal_ = path;
  HBITMAP picture = PictureFile(path);
  if (picture && m_hWnd) SetBitmap(picture);
  return picture != nullptr;
}

BOOL CImageButton::SetHoverImg(const CString& path) {
  hover_ = path;
  // The bitmap shown does not change here; the path is just kept and checked.
  return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}
