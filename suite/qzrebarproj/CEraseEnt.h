// Erases temporary entities when the scope ends, however it ends: an
// entity made only to be measured or shown never stays in the drawing.
#pragma once
#include "platform/acad/db/object_id.h"

class CEraseEnt {
 public:
  CEraseEnt() = default;
  explicit CEraseEnt(const AcDbObjectId& id) { Add(id); }
  explicit CEraseEnt(const AcDbObjectIdArray& ids) { Add(ids); }
  ~CEraseEnt();
  CEraseEnt(const CEraseEnt&) = delete;
  CEraseEnt& operator=(const CEraseEnt&) = delete;

  void Add(const AcDbObjectId& id) { ids_.append(id); }
  void Add(const AcDbObjectIdArray& ids) { ids_.append(ids); }
  // Erases the entities now and forgets them: the number erased.
  int EraseNow();
  // Keeps the entities in the drawing after all.
  void Release() { ids_.removeAll(); }
  const AcDbObjectIdArray& Ids() const { return ids_; }

 private:
  AcDbObjectIdArray ids_;
};
