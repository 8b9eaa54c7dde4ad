#include "reports/ExcelVariants.h"

const COleVariant ExcelTrue(static_cast<short>(1), VT_I2);
const COleVariant ExcelOmitted(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR);
