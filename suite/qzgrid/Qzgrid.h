// The suite's grid library: the virtual grid, the grid bound to a data set
// and the notification codes their parents handle.
#pragma once
#include "suite/qzgrid/CGridCtrlForDataSet.h"
#include "suite/qzgrid/CVirtualGridCtrl.h"
#include "suite/qzgrid/GridNotify.h"
