#include "suite/qzquantui/floordwg/CFloorDwg_Control.h"

#include <algorithm>

#include "platform/acad/ed/adscodes.h"
#include "platform/acad/ed/selection.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"

const wchar_t* const CFloorDwg_Control::kSelectComPrompt = L"\n选择构件: ";

CFloorDwg_Control* CFloorDwg_Control::Instance() {
  static CFloorDwg_Control instance;
  return &instance;
}

AcDbObjectIdArray CFloorDwg_Control::GetSelectedCadCom(const CUIntArray& comTypes) {
  AcDbObjectIdArray picked;
  AcDbObjectIdArray components;
  if (qzplat::SelectEntities(kSelectComPrompt, picked) != RTNORM) return components;
  for (const AcDbObjectId& id : picked) {
    TQzAcDbOpenAcTion<CQzAcEntity> component(id, AcDb::kForRead);
    if (!component) continue;
    const auto type = static_cast<UINT>(component->GetComType());
    if (comTypes.IsEmpty() || std::find(comTypes.begin(), comTypes.end(), type) != comTypes.end())
      components.append(id);
  }
  return components;
}
