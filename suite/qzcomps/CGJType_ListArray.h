// The component-type catalogues of the two editions, as the component
// pickers list them: each family's heading (a multiple of 100) followed by
// its types, as decimal texts.
//   CGJType_ListArray     the quantity edition: beams 1xx, columns 2xx,
//                         walls 3xx, slabs 4xx, foundations 5xx, openings
//                         6xx, rooms and finishes 7xx;
//   CGJ_GJType_ListArray  the rebar edition: the same structural families,
//                         its walls as the groups 313 (concrete walls 302,
//                         303, 308) and 314 (masonry walls 304, 305), and
//                         the openings that cut walls; no rooms or finishes.
#pragma once
#include "platform/collections/afxtempl.h"

class CGJType_ListArray {
 public:
  static CGJType_ListArray* Instance();
  // Empties types and fills it with the catalogue, in order.
  void GetAllComTypeArray(CStringArray& types) const;

 private:
  CGJType_ListArray() = default;
};

class CGJ_GJType_ListArray {
 public:
  static CGJ_GJType_ListArray* Instance();
  void GetAllComTypeArray(CStringArray& types) const;
  // The wall types a group of the rebar catalogue stands for (313, 314);
  // empty for any other code.
  static CArray<int> GroupMembers(int groupType);

 private:
  CGJ_GJType_ListArray() = default;
};
