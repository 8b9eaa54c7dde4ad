// The suite's tree-grid library: the tree grid, its data-set form and its
// button cells.
#pragma once
#include "suite/qztreegrid/CTreeGridCtrl.h"
#include "suite/qztreegrid/CTreeGridCtrlForDataSet.h"
#include "suite/qztreegrid/GridBtnCell.h"
#include "suite/qztreegrid/TreeGridNotify.h"
