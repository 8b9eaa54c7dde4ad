// What the result window keeps lit in the drawing: one entity and its
// related entities, in the drawing they were lit in. Forgetting them
// un-highlights them there only while that drawing is the working one;
// once it is closed or another floor's drawing is current, the ids are
// dropped without being opened (they may name anything in another drawing).
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/acad/docman/doc_manager.h"

class AcDbDatabase;

class CCloudHighlight : private AcApDocManagerReactor {
 public:
  CCloudHighlight();
  ~CCloudHighlight() override;
  CCloudHighlight(const CCloudHighlight&) = delete;
  CCloudHighlight& operator=(const CCloudHighlight&) = delete;

  // Forgets what was lit, then lights id and related (component entities of
  // the working drawing) and keeps them.
  void Light(const AcDbObjectId& id, const AcDbObjectIdArray& related);
  // Un-highlights in their own drawing (see above) and forgets.
  void Forget();

  bool IsActive() const { return active_; }
  const AcDbObjectId& Id() const { return id_; }
  const AcDbObjectIdArray& Related() const { return related_; }

 private:
  void documentToBeDestroyed(AcApDocument* doc) override;

  bool active_ = false;
  AcDbObjectId id_;
  AcDbObjectIdArray related_;
  AcDbDatabase* db_ = nullptr;
};
