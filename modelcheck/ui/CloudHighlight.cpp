/*
 * Keeps at most one lit entity set, together with the database it was lit in, since Light always
 * forgets the last set first. Forget opens entities only while that database is the working one,
 * and the document reactor drops the pointer when its drawing closes.
 */
#include "modelcheck/ui/CloudHighlight.h"

#include "platform/acad/db/host_services.h"
#include "suite/qzarxcore/QzClsCad.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzentities/CQzAcEntity.h"

CCloudHighlight::CCloudHighlight() {
  if (acDocManager) acDocManager->addReactor(this);
}

CCloudHighlight::~CCloudHighlight() {
  if (acDocManager) acDocManager->removeReactor(this);
}

// active_ and the ids stay set here; the next Forget finds db_ null and clears them without
// opening anything.
void CCloudHighlight::documentToBeDestroyed(AcApDocument* doc) {
  if (doc && doc->database() == db_) db_ = nullptr;
}

void CCloudHighlight::Forget() {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  if (active_ && db_ && db_ == working) {
    QzCls::cad::CDocLock lock(db_);
    if (QzFun::ent::IsKindOf(id_, CQzAcEntity::desc())) QzFun::ent::UnHighLight(id_);
    for (const AcDbObjectId& r : related_)
      if (QzFun::ent::IsKindOf(r, CQzAcEntity::desc())) QzFun::ent::UnHighLight(r);
  }
  active_ = false;
  id_ = AcDbObjectId();
  related_.setLogicalLength(0);
  db_ = nullptr;
}

void CCloudHighlight::Light(const AcDbObjectId& id, const AcDbObjectIdArray& related) {
  Forget();
  db_ = acdbHostApplicationServices()->workingDatabase();
  {
    QzCls::cad::CDocLock lock(db_);
    QzFun::ent::HighLight(id);
    QzFun::ent::HighLight(related);
  }
  active_ = true;
  id_ = id;
  related_ = related;
}
