// One legality-check finding, and the finding codes with their titles.
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/collections/acarray.h"
#include "platform/text/cstring.h"

class AcDbDatabase;

class CHFJC_ErrInfo {
 public:
  int ErrorModeId = 0;  // the finding code
  int ComId = -1;       // -1: the finding names no component
  int NeedDelHandle = 0;  // 1: ObjIds are temporary markers, erased on close
  AcArray<AcDbObjectId> ObjIds;
  CString ErrInfo;
};

// The title row's text of a finding code ("未知错误" for any other code).
const wchar_t* HfjcTitleOf(int code);
