#include "platform/mfc/list_items.h"

#include "platform/text/crt.h"

namespace qzplat::wm {

int ListItems::Add(const std::wstring& text, bool sorted) {
  std::size_t at = items_.size();
  if (sorted) {
    at = 0;
    while (at < items_.size() && _wcsicmp(items_[at].text.c_str(), text.c_str()) <= 0) ++at;
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), ListItem{text, 0, false});
  return static_cast<int>(at);
}

int ListItems::Insert(int index, const std::wstring& text) {
  if (index < 0 || index > Count()) index = Count();
  items_.insert(items_.begin() + index, ListItem{text, 0, false});
  return index;
}

bool ListItems::Remove(int index) {
  if (!Valid(index)) return false;
  items_.erase(items_.begin() + index);
  return true;
}

int ListItems::Find(int start, const std::wstring& text, bool exact) const {
  const int n = Count();
  if (n == 0) return -1;
  const int first = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (first + k) % n;
    const std::wstring& t = items_[static_cast<std::size_t>(i)].text;
    if (exact ? _wcsicmp(t.c_str(), text.c_str()) == 0
              : (t.size() >= text.size() && _wcsnicmp(t.c_str(), text.c_str(), text.size()) == 0))
      return i;
  }
  return -1;
}

std::vector<std::wstring> ListItems::Texts() const {
  std::vector<std::wstring> out;
  out.reserve(items_.size());
  for (const auto& i : items_) out.push_back(i.text);
  return out;
}

}  // namespace qzplat::wm
