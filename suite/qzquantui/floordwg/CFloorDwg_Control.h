// The floors' drawings as the quantity UI sees them. So far: picking the
// component entities of the current drawing.
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/collections/afxtempl.h"

class CFloorDwg_Control {
 public:
  static CFloorDwg_Control* Instance();

  // The prompt of the component pick.
  static const wchar_t* const kSelectComPrompt;

  // Lets the user pick in the current drawing and keeps the component
  // entities among the picked objects whose component type is listed; an
  // empty list keeps every type. Other objects are passed over. Empty
  // when the user picks nothing or cancels.
  AcDbObjectIdArray GetSelectedCadCom(const CUIntArray& comTypes);
};
