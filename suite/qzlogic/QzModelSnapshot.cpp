/*
 * Walks model space once, opening each object, and answers later lookups by operator, class or
 * component type from what it noted, without opening anything again. The constructor fills
 * entries_ in drawing order, with plans_ and the byOp_ positions beside it, and the lookups append
 * their results in that order. QzModelSnapshotScope publishes a snapshot through the thread's
 * t_current, where Current finds it until the scope ends.
 */
#include "suite/qzlogic/QzModelSnapshot.h"

#include <algorithm>
#include <bit>

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/db/polyline.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzlogic/CRegistOpSingle.h"
#include "suite/qzlogic/PlanShape.h"

namespace {

thread_local const QzModelSnapshot* t_current = nullptr;

// Used by the constructor and by Current, so that null and the working database itself count as
// the same.
AcDbDatabase* OrWorking(AcDbDatabase* db) { return db ? db : acdbHostApplicationServices()->workingDatabase(); }

}  // namespace

QzModelSnapshot::QzModelSnapshot(AcDbDatabase* db, bool withPlans) : db_(OrWorking(db)), withPlans_(withPlans) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db_));
  if (!it) return;
  const std::vector<CGjOp*>& ops = CRegistOpSingle::All();
  // Per class of object (a drawing has few): whether it is an entity, a
  // component entity, and the operators whose class test it passes; then
  // only their type tests remain per entity.
  struct ClassInfo {
    const AcRxClass* cls;
    bool entity;
    bool component;
    std::uint64_t ops;
  };
  std::vector<ClassInfo> classes;
  // The reference points into classes and holds only until the next call, which may grow the
  // vector.
  auto infoOf = [&](const AcRxClass* cls) -> const ClassInfo& {
    for (const ClassInfo& c : classes)
      if (c.cls == cls) return c;
    ClassInfo c{cls, cls != nullptr && cls->isDerivedFrom(AcDbEntity::desc()),
                cls != nullptr && cls->isDerivedFrom(CQzAcEntity::desc()), 0};
    // Bit i stands for ops[i], which limits the mask to the first 64 operators.
    for (std::size_t i = 0; c.component && i < ops.size() && i < 64; ++i)
      if (ops[i]->AcceptsClass(cls)) c.ops |= std::uint64_t{1} << i;
    classes.push_back(c);
    return classes.back();
  };
  entries_.reserve(static_cast<std::size_t>(std::max(0, db_->approxNumObjects())));
  if (withPlans_) plans_.reserve(entries_.capacity());
  AcDbPolyline outline;
  for (it->start(); !it->done(); it->step()) {
    Entry e;
    if (it->getEntityId(e.id) != Acad::eOk) continue;
    // Opened as any object; the class table tells entities apart.
    CQzAcDbOpenAction open;
    if (open.OpenObject(e.id, nullptr) != Acad::eOk) continue;
    const AcDbObject* obj = open.GetObject();
    e.cls = obj->isA();
    const ClassInfo& info = infoOf(e.cls);
    if (!info.entity) continue;
    if (info.component) {
      e.component = true;
      e.comType = static_cast<const CQzAcEntity*>(obj)->GetComType();
      // Each round clears the lowest set bit: 1010 binary visits 1, then 3.
      for (std::uint64_t m = info.ops; m != 0; m &= m - 1) {
        const int i = __builtin_ctzll(m);
        if (ops[static_cast<std::size_t>(i)]->AcceptsType(e.comType)) e.ops |= std::uint64_t{1} << i;
      }
    }
    if (withPlans_) {
      Plan plan;
      qzplan::BBox box;
      bool rect = false;
      std::optional<qzplan::BPolygon> polygon;
      const auto* entity = static_cast<const AcDbEntity*>(obj);
      const CQzAcEntity* component = info.component ? static_cast<const CQzAcEntity*>(obj) : nullptr;
      if (qzplan::PlanBoxOf(entity, component, outline, box, rect, polygon)) {
        plan = {box.min_corner().x(), box.min_corner().y(), box.max_corner().x(), box.max_corner().y(), true, rect};
      }
      // Pushed even without a box, since plans_[k] must belong to entries_[k]; ShapeCache reads
      // both by one position.
      plans_.push_back(plan);
    }
    // The entry is not stored yet, so the size is its position to be; each byOp_ list thus grows
    // in ascending order.
    for (std::uint64_t m = e.ops; m != 0; m &= m - 1)
      byOp_[static_cast<std::size_t>(__builtin_ctzll(m))].push_back(static_cast<std::uint32_t>(entries_.size()));
    entries_.push_back(e);
  }
}

bool QzModelSnapshot::IdsOfOps(const std::vector<CGjOp*>& wanted, AcArray<AcDbObjectId>& ids,
                               std::vector<int>* types) const {
  const std::vector<CGjOp*>& all = CRegistOpSingle::All();
  std::uint64_t mask = 0;
  for (const CGjOp* op : wanted) {
    const auto at = std::find(all.begin(), all.end(), op);
    // Unknown or past the mask: refused before anything is appended, so ids and types stay as they
    // were.
    if (at == all.end() || at - all.begin() >= 64) return false;
    mask |= std::uint64_t{1} << (at - all.begin());
  }
  // The entries of each operator, merged into drawing order.
  std::vector<std::uint32_t> at;
  for (std::uint64_t m = mask; m != 0; m &= m - 1) {
    const std::vector<std::uint32_t>& mine = byOp_[static_cast<std::size_t>(__builtin_ctzll(m))];
    at.insert(at.end(), mine.begin(), mine.end());
  }
  // One list is already sorted and free of repeats; {0, 4} and {2, 4} become {0, 2, 4}, as an
  // entry may suit several operators.
  if (std::popcount(mask) > 1) {
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
  }
  ids.setPhysicalLength(ids.length() + static_cast<int>(at.size()));
  for (std::uint32_t k : at) {
    ids.append(entries_[k].id);
    if (types) types->push_back(entries_[k].comType);
  }
  return true;
}

void QzModelSnapshot::IdsOfClass(const AcRxClass* cls, AcArray<AcDbObjectId>& ids, int& added) const {
  // Few classes, many entities: decide each class once.
  std::vector<std::pair<const AcRxClass*, bool>> seen;
  for (const Entry& e : entries_) {
    auto at = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == e.cls; });
    // The position that insert hands back is valid even when the vector moves.
    if (at == seen.end()) at = seen.insert(seen.end(), {e.cls, e.cls != nullptr && e.cls->isDerivedFrom(cls)});
    if (at->second) {
      ids.append(e.id);
      ++added;
    }
  }
}

void QzModelSnapshot::IdsOfComTypes(const std::vector<int>& types, AcArray<AcDbObjectId>& ids) const {
  if (types.empty()) return;
  std::vector<int> sorted(types);
  std::sort(sorted.begin(), sorted.end());
  // Wider than int, as hi - lo could overflow it.
  const long long lo = sorted.front(), hi = sorted.back();
  // A table of the listed types when their range is small, else a search.
  std::vector<bool> listed;
  // Types 10, 12 and 500 make a table of 491 flags, with 12 at position 2.
  if (hi - lo < 65536) {
    listed.assign(static_cast<std::size_t>(hi - lo + 1), false);
    for (int t : sorted) listed[static_cast<std::size_t>(t - lo)] = true;
  }
  for (const Entry& e : entries_) {
    // The range test also keeps the table index below within bounds.
    if (!e.component || e.comType < lo || e.comType > hi) continue;
    const bool hit = listed.empty() ? std::binary_search(sorted.begin(), sorted.end(), e.comType)
                                    : listed[static_cast<std::size_t>(e.comType - lo)];
    if (hit) ids.append(e.id);
  }
}

void QzModelSnapshot::Components(AcArray<AcDbObjectId>& ids) const {
  for (const Entry& e : entries_)
    if (e.component) ids.append(e.id);
}

const QzModelSnapshot* QzModelSnapshot::Current(AcDbDatabase* db) {
  if (t_current == nullptr) return nullptr;
  return t_current->Database() == OrWorking(db) ? t_current : nullptr;
}

QzModelSnapshotScope::QzModelSnapshotScope(AcDbDatabase* db, bool withPlans) : previous_(t_current) {
  // An enclosing scope's snapshot of this database is reused whatever withPlans asks, so readers
  // of Plans() must check HasPlans() first.
  if (QzModelSnapshot::Current(db) != nullptr) return;
  own_ = std::make_unique<QzModelSnapshot>(db, withPlans);
  t_current = own_.get();
}

QzModelSnapshotScope::~QzModelSnapshotScope() {
  // Only the scope that set t_current puts it back, before own_ is destroyed; nested scopes must
  // therefore end in reverse order.
  if (own_) t_current = previous_;
}
