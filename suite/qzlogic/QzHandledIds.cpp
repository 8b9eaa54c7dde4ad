#include "suite/qzlogic/QzHandledIds.h"

#include <functional>

std::size_t QzHandledIds::Hash::operator()(const AcDbObjectId& id) const {
  return std::hash<Adesk::IntPtr>()(id.asOldId());
}

QzHandledIds::QzHandledIds(const CIdMap& map) {
  for (int i = 0; i < map.GetSize(); ++i)
    if (const IdArrayPtr& list = map.GetValueAt(i))
      for (const AcDbObjectId& p : *list) partners_.insert(p);
}

void QzHandledIds::Mark(const AcDbObjectId& key) {
  if (!partners_.empty() && partners_.count(key)) handled_.insert(key);
}

bool QzHandledIds::Has(const AcDbObjectId& id) const { return handled_.count(id) > 0; }
