#include "suite/qzarxcore/QzLayer.h"

#include "platform/acad/db/database.h"
#include "platform/acad/db/layer_table.h"
#include "platform/acad/db/open_object.h"

namespace QzLayer {

namespace {

bool EnsureLayer(AcDbDatabase* db, const wchar_t* layer, int colorIndex) {
  AcDbLayerTable* table = nullptr;
  if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
  const bool has = table->has(layer);
  table->close();
  if (has) return true;
  if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return false;
  auto* record = new AcDbLayerTableRecord();
  record->setName(layer);
  record->setColor(AcCmColor(static_cast<Adesk::UInt16>(colorIndex)));
  const bool added = table->add(record) == Acad::eOk;
  if (added)
    record->close();
  else
    delete record;
  table->close();
  return added;
}

}  // namespace

bool SetLayer(const AcDbObjectId& id, const wchar_t* layer, int colorIndex) {
  if (id.isNull() || !layer || !*layer || !EnsureLayer(id.database(), layer, colorIndex)) return false;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return false;
  const bool done = entity->setLayer(layer) == Acad::eOk;
  entity->close();
  return done;
}

}  // namespace QzLayer
