/*
 * Maps the rooms to the doors near them and reports each room whose door list is null or empty,
 * appending to whatever the caller's vector already holds.
 */
#include "suite/qzfinishmodel/QzDe.h"

void QzDe::GetFjNoDoor(std::vector<SLPubFun::ErrorInfo>& found) {
  AcArray<AcDbObjectId> rooms, doors;
  SLPubFun::GetObjsOfKey(40, rooms);
  if (rooms.length() == 0) return;
  SLPubFun::GetObjsOfKey(nullptr, {12, 15}, doors);
  CIdMap map;
  SLPubFun::GetObjIn(rooms, doors, map, 5);
  for (int i = 0; i < map.GetSize(); ++i) {
    const IdArrayPtr& near = map.GetValueAt(i);
    if (near && near->length() > 0) continue;
    SLPubFun::ErrorInfo e;
    e.ErrInfo = L"房间无门";
    e.ObjIds.append(map.GetKeyAt(i));
    found.push_back(e);
  }
}
