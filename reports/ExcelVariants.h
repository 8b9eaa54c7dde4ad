// The module's two argument constants of the spreadsheet object model:
// ExcelTrue (VT_I2 1) for every boolean that is set and ExcelOmitted
// (VT_ERROR DISP_E_PARAMNOTFOUND) for an omitted optional argument. They
// live while the module is loaded.
#pragma once
#include "platform/ole/ole_variant.h"

extern const COleVariant ExcelTrue;
extern const COleVariant ExcelOmitted;
