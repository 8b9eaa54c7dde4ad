// The private-attribute adjustment (DOCMD_PRIVATEATTRTZ): dialog 232 asks
// how to pick, the user picks, the edition's private-attribute dialog edits
// the picked components, and the entities of their type are refreshed.
#pragma once
#include "platform/acad/db/object_id.h"

class CPrivateAttrLogic {
 public:
  void AdjustPrivateAttr();
  // 1 when components were picked.
  int SelectComponents(AcDbObjectIdArray& ids);
  void SelectByMode(int mode, int columnType, AcDbObjectIdArray& ids);
  // Free choice: components of one kind and one type.
  int SelectByGroup(AcDbObjectIdArray& ids);
  // The columns of columnType that stand against the walls picked with them.
  int SelectInWalls(int columnType, AcDbObjectIdArray& ids);
  // Of picked ids: the columns (not 302/303) that meet at least one picked
  // wall (302/303), in pick order.
  static AcDbObjectIdArray ColumnsAgainstWalls(const AcDbObjectIdArray& picked);
  int ShowPrivateDlg(AcDbObjectIdArray& ids);
};
