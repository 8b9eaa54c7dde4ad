// The logic kernel's access to drawing files as databases.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/text/cstring.h"

class CLogicDwg_Control {
 public:
  static CLogicDwg_Control* Instance();

  // The drawing at path ("\" separators allowed) as a database. owned says
  // who owns it: 0 when it is the database of a document open in the host
  // (the caller must neither save nor delete it), 1 when it was read from
  // the file for this caller, who saves it when it changed it and deletes
  // it. Null, owned 0, when the file cannot be read.
  AcDbDatabase* GetDWGFileDataBase(const CString& path, int& owned);

 private:
  CLogicDwg_Control() = default;
};
