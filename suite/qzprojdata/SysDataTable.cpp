/*
 * Turns tab-separated text into field names and rows, and keeps one parsed table per native file
 * path. Get compares the file's size and modification time with the cached ones and parses again
 * through FromText only when one of them differs. Callers share a read-only table by shared_ptr,
 * so one they still hold stays valid after the cache has moved on to a newer one.
 */
#include "suite/qzprojdata/SysDataTable.h"

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/win/path_map.h"
#include "suite/qzshared/paths/qzmfc_paths.h"

namespace {

struct Cached {
  long long size = -1;
  long long mtime = 0;
  std::shared_ptr<const CSysDataTable> table;
};

// Keeps empty cells so that later cells stay under their field: "a", two tabs and "b" give three
// cells, the middle one empty.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

}  // namespace

std::shared_ptr<const CSysDataTable> CSysDataTable::FromText(const std::string& utf8) {
  auto table = std::make_shared<CSysDataTable>();
  std::istringstream in(utf8);
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<CString> cells;
    for (const std::string& c : SplitTabs(line)) cells.push_back(CString(c));
    if (header) {
      table->fields_ = std::move(cells);
      header = false;
    } else {
      table->rows_.push_back(std::move(cells));
    }
  }
  return table;
}

std::shared_ptr<const CSysDataTable> CSysDataTable::Get(const wchar_t* name) {
  static std::mutex mutex;
  static std::map<std::string, Cached> cache;
  const CString path = QzMfc::Fun::GetSysDataPath() + L"\\界面数据\\" + name;
  const auto native = qzplat::NativePath(path.GetString());
  if (!native) return FromText({});
  struct stat st {};
  const bool exists = ::stat(native->c_str(), &st) == 0 && S_ISREG(st.st_mode);
  std::lock_guard<std::mutex> lock(mutex);
  Cached& slot = cache[*native];
  if (!exists) {
    // Forgets the old table, so a file that comes back is read afresh even with the same size and
    // time.
    slot = Cached{};
    return FromText({});
  }
  // Seconds and nanoseconds join into one number: 2 s and 5 ns give 2000000005. The stat precedes
  // the read, so a file changed in between is stored with its older stamp and read again next
  // time.
  const long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  if (slot.table && slot.size == st.st_size && slot.mtime == mtime) return slot.table;
  std::ifstream in(*native, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  slot.size = st.st_size;
  slot.mtime = mtime;
  slot.table = in ? FromText(text.str()) : FromText({});
  return slot.table;
}

int CSysDataTable::FieldIndex(const wchar_t* field) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i] == field) return static_cast<int>(i);
  return -1;
}

CString CSysDataTable::Cell(int r, int field) const {
  // The -1 that FieldIndex returns for an unknown field ends here as an empty text. Rows may be
  // shorter than the header, so the column is then checked against the row itself.
  if (r < 0 || r >= RowCount() || field < 0) return CString();
  const auto& row = rows_[static_cast<std::size_t>(r)];
  return static_cast<std::size_t>(field) < row.size() ? row[static_cast<std::size_t>(field)] : CString();
}

CString CSysDataTable::Cell(int r, const wchar_t* field) const { return Cell(r, FieldIndex(field)); }
