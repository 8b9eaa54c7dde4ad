#include "platform/acad/db/drawing_path.h"

#include <system_error>

#include "platform/text/encoding.h"
#include "platform/text/wide_case.h"

namespace qzplat {
namespace fs = std::filesystem;

namespace {
bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

fs::path FindIgnoringCase(const fs::path& dir, const fs::path& name) {
  std::error_code ec;
  const std::wstring wanted = Utf8ToWide(name.string());
  fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path entry = it->path().filename();
    if (SameIgnoringCase(Utf8ToWide(entry.string()), wanted)) return dir / entry;
  }
  return {};
}
}  // namespace

fs::path NativeDrawingPath(const std::wstring& path) {
  std::wstring wide = path;
  for (auto& c : wide)
    if (c == L'\\') c = L'/';
  const fs::path whole(WideToUtf8(wide));
  if (whole.empty() || Exists(whole)) return whole;
  fs::path resolved = whole.root_path();
  bool searching = true;
  for (const auto& part : whole.relative_path()) {
    if (part.empty()) continue;
    fs::path next = resolved / part;
    if (searching && !Exists(next) && part != "." && part != "..") {
      const fs::path found = FindIgnoringCase(resolved, part);
      if (found.empty()) searching = false;
      else next = found;
    }
    resolved = std::move(next);
  }
  return resolved;
}

}  // namespace qzplat
