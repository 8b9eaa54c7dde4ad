#include "platform/acad/db/drawing_path.h"

#include "platform/win/path_map.h"
#include "platform/win/winerror.h"
#include "platform/text/encoding.h"

namespace qzplat {

std::filesystem::path NativeDrawingPath(const std::wstring& path) {
  std::string native;
  // A path the mapping refuses (a drive letter) is kept as given, so the open or
  // save fails on it with the file system's own error.
  if (MapPath(path, native) != ERROR_SUCCESS) native = WideToUtf8(path);
  return std::filesystem::path(native);
}

}  // namespace qzplat
