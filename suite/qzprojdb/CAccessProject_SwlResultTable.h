// The project's wall-surface quantity results (table swlresult): each row
// names its drawing entities in cadhandle and fjhandle as "|"-joined handle
// lists.
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"

class CAccessProject_SwlResultTable : public CAccessProject_TableBase {
 public:
  // Creates the table when missing.
  CAccessProject_SwlResultTable();
};
