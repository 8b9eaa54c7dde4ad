#include "modelcheck/ui/CloudRefreshFindings.h"

#include <string>
#include <unordered_map>

namespace {

// The identity of a finding (not its enable flag): one text.
std::wstring KeyOf(int type, const ComIdErrorInfo& f) {
  std::wstring key = std::to_wstring(type) + L'|' + std::to_wstring(f.floorId) + L'|' + std::to_wstring(f.comId) +
                     L'|' + std::to_wstring(f.handle.value());
  for (int i = 0; i < f.relHandles.length(); ++i) key += L',' + std::to_wstring(f.relHandles[i].value());
  key += L'|';
  key += static_cast<const wchar_t*>(f.message);
  return key;
}

using KeyCounts = std::unordered_map<std::wstring, int>;

void AddKeys(const CCheckResultMap& map, KeyCounts& keys) {
  for (int i = 0; i < map.GetSize(); ++i) {
    const CheckFindingListPtr& list = map.GetValueAt(i);
    if (!list) continue;
    for (int k = 0; k < list->GetSize(); ++k) ++keys[KeyOf(map.GetKeyAt(i), list->GetAt(k))];
  }
}

}  // namespace

CCheckResultMap FindingsNotHeld(const CCheckResultMap& found, const CCheckResultMap& held,
                                const CCheckResultMap& ignored) {
  KeyCounts keys;
  AddKeys(held, keys);
  AddKeys(ignored, keys);
  CCheckResultMap kept;
  for (int i = 0; i < found.GetSize(); ++i) {
    const CheckFindingListPtr& list = found.GetValueAt(i);
    if (!list) continue;
    const int type = found.GetKeyAt(i);
    CheckFindingList fresh;
    for (int k = 0; k < list->GetSize(); ++k) {
      const ComIdErrorInfo& f = list->GetAt(k);
      // Each finding held stands for one equal finding of the refresh (two
      // beams of one name give two equal findings of a slab).
      const auto held = keys.find(KeyOf(type, f));
      if (held != keys.end() && held->second > 0)
        --held->second;
      else
        fresh.Add(f);
    }
    kept.Merge(type, fresh);
  }
  return kept;
}
