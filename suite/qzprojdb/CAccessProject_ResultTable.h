// The project's quantity-result rows of the table calculation (result) and
// of the wall-surface calculation (swlresult); each names its drawing
// entities in cadhandle and fjhandle as "|"-joined handle lists.
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"

class CAccessProject_ResultTable : public CAccessProject_TableBase {
 public:
  // swl: the wall-surface results. Creates the tables when missing.
  explicit CAccessProject_ResultTable(bool swl = false);
};
