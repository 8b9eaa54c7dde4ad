// The component types of the suite's type list: their names and the
// catalogues of the two editions, as the component pickers list them (each
// family's heading, a multiple of 100 such as 100 beams and 200 columns,
// followed by its types, as decimal texts).
//   CGJType_ListArray     the quantity edition: every type of the list;
//   CGJ_GJType_ListArray  the rebar edition: beams, columns, slabs and
//                         foundations, its walls as the groups 313 (the
//                         concrete walls 302, 303, 308) and 314 (the masonry
//                         walls 304, 305), and the openings that cut walls;
//                         no rooms, finishes or sundries.
// The catalogue is the system data's table "ComTypeList" (the system tables
// file of connection 2), read again when that file changes; system data
// without the table (or with an empty one) has the suite's own catalogue,
// the same types and names.
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

class CGJType_ListArray {
 public:
  static CGJType_ListArray* Instance();
  // The name of a type or family; an empty text for a code the list lacks.
  static CString GetComTypeName(int comType);
  // Empties types and fills it with the catalogue, in ascending order.
  void GetAllComTypeArray(CStringArray& types) const;

 private:
  CGJType_ListArray() = default;
};

class CGJ_GJType_ListArray {
 public:
  static CGJ_GJType_ListArray* Instance();
  // The name of a type of the rebar catalogue (its wall groups included);
  // an empty text for a code the catalogue lacks.
  static CString GetComTypeName(int comType);
  void GetAllComTypeArray(CStringArray& types) const;
  // The wall types a group of the rebar catalogue stands for (313, 314);
  // empty for any other code.
  static CArray<int> GroupMembers(int groupType);

 private:
  CGJ_GJType_ListArray() = default;
};
