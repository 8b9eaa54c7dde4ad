// One walk of a drawing's model space, kept for a run that only reads the
// drawing (a check) and asks it many questions: the live entities in
// drawing order with their class, component type and the operators
// (CRegistOpSingle::All) that accept them.
//
// While a QzModelSnapshotScope lives, SLPubFun's queries by kind, class,
// type and name answer from its snapshot instead of walking model space
// again; the answers are the same as a walk's at the time the scope began.
// The drawing must not change while the scope lives: hold one only around
// code that reads. Scopes belong to the thread that made them; an inner
// scope of the same drawing reuses the outer one's snapshot.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/acad/db/database.h"
#include "platform/acad/db/object_id.h"
#include "platform/acad/db/rx_class.h"
#include "platform/collections/acarray.h"

class CGjOp;

class QzModelSnapshot {
 public:
  struct Entry {
    AcDbObjectId id;
    const AcRxClass* cls = nullptr;  // the entity's own class (isA)
    int comType = 0;                 // component entities only, else 0
    bool component = false;          // a CQzAcEntity
    std::uint64_t ops = 0;           // bit i: CRegistOpSingle::All()[i] accepts it
  };
  // An entity's plan box (qzplan::PlanBoxOf), made while the walk has the
  // entity open; ok false for an entity without a plan.
  struct Plan {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool ok = false;
    bool rect = false;
  };

  // Walks db's model space (null: the working drawing) once; with plans,
  // also takes each entity's plan box, one per entry.
  explicit QzModelSnapshot(AcDbDatabase* db, bool withPlans = false);

  AcDbDatabase* Database() const { return db_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  bool HasPlans() const { return withPlans_; }
  const std::vector<Plan>& Plans() const { return plans_; }

  // The queries of SLPubFun, answered from the walk; false when the
  // snapshot cannot answer (an operator outside the registry), and the
  // caller walks the drawing itself.
  // types, when given, gets each entity's own component type.
  bool IdsOfOps(const std::vector<CGjOp*>& ops, AcArray<AcDbObjectId>& ids, std::vector<int>* types = nullptr) const;
  void IdsOfClass(const AcRxClass* cls, AcArray<AcDbObjectId>& ids, int& added) const;
  void IdsOfComTypes(const std::vector<int>& types, AcArray<AcDbObjectId>& ids) const;
  void Components(AcArray<AcDbObjectId>& ids) const;

  // The snapshot of the scope that this thread holds for db (null: the
  // working drawing), or null when there is none.
  static const QzModelSnapshot* Current(AcDbDatabase* db);

 private:
  AcDbDatabase* db_ = nullptr;
  bool withPlans_ = false;
  std::vector<Entry> entries_;
  std::vector<Plan> plans_;
  // Per operator (bit of Entry::ops), its entries in drawing order.
  std::vector<std::uint32_t> byOp_[64];
};

class QzModelSnapshotScope {
 public:
  // Takes a snapshot of db (null: the working drawing), with the plans
  // when asked, unless this thread already holds one of it.
  explicit QzModelSnapshotScope(AcDbDatabase* db = nullptr, bool withPlans = false);
  ~QzModelSnapshotScope();
  QzModelSnapshotScope(const QzModelSnapshotScope&) = delete;
  QzModelSnapshotScope& operator=(const QzModelSnapshotScope&) = delete;

 private:
  std::unique_ptr<QzModelSnapshot> own_;
  const QzModelSnapshot* previous_ = nullptr;
};
