// The region quantity check (QYGJJY): the picked components and the quantity
// result handle lists that hold them go into the work database
// "quantitycheck.qzdb" of the project folder; the report "QZDGJCL" reads it.
#pragma once
#include <vector>

#include "platform/text/cstring.h"

// One picked entity.
struct QuantityCheckPick {
  int floorId = 0;
  int comType = 0;
  CString comName;
  CString handle;  // hexadecimal
};

struct QuantityCheckPaths {
  CString work;      // the work database
  CString templ;     // its template
  CString project;   // the project database
};

// Writes the work database from a fresh copy of the template: QC.choosed
// with the picks, QC.choosed_sl and QC.choosed_swl with every full handle
// list of P.result and P.swlresult that holds a picked handle. One
// transaction; false with a Chinese message when any step fails (the work
// database then holds none of the three tables).
bool WriteQuantityCheckDb(const QuantityCheckPaths& paths, const std::vector<QuantityCheckPick>& picks,
                          CString& message);

// The command body: pick, write, and queue "QZDGJCL".
void BuildQuantityCheckDb();
