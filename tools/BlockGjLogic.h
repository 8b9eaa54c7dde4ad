// Block components (DOGJOP_BLOCKGJ): groups of drawn components saved as a
// drawing of their own with the project rows that define them, and placed
// again in the current floor as often as the user clicks.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/acad/db/id_mapping.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

class CBlockGjLogic {
 public:
  CBlockGjLogic() = default;

  // The block library dialog, shown again after each creation or insertion
  // until the user closes it.
  void ShowBlockGjDialog();

  // 1 when the block was saved; 0 when the user ended it or it failed (a
  // failure says so on the command line).
  int CreateBlockGj();
  // Places the block drawing's components; the path is only for messages.
  void InsertBlockGj(const CString& path, AcDbDatabase* blockDb);

  // The first free "块构件n" of the block folder: 1 and the name, 0 when all 999 are taken.
  static int GetDefaultBlockName(CString& name);
  static int FindVertexInMapping(AcDbIdMapping& idMap, AcDbObjectId& vertex);
  static int SaveComInfoToVertex(const AcDbObjectId& vertex, AcArray<int> componentIds);
  // The last live vertex of the drawing's model space: 1 and its id.
  static int FindVertexInDb(AcDbDatabase* db, AcDbObjectId& vertex);
  // Adds the block's definitions to the project (asking how clashing names
  // are treated): non-zero when appended, with the old and new ids.
  static int AppendComInfoFromVertex(const AcDbObjectId& vertex, AcArray<int>& oldIds, AcArray<int>& newIds,
                                     int& coverMode);
  // Gives every entity the new id of its block component id: 1 when every
  // one was found and set.
  static int RemapComIds(AcDbObjectIdArray& entities, AcArray<int>& oldIds, AcArray<int>& newIds);

  // The rebar-standard text of a standard (0, 1, 2); "" for another.
  static CString GangJinVersionText(int standard);
  // The block shown last, for the whole module session.
  static CString& RememberedFile();

 private:
  // Asks for the block's name until one passes the name rule and, when that
  // block exists, the user agrees to replace it: false when cancelled.
  bool AskBlockName(const CString& defaultName, CString& name);

  int unused_ = 0;
};
