// What the two choosers share: the boxes' states and the end of a run.
#pragma once
#include <functional>
#include <initializer_list>

#include "legality/HfjcRun.h"

class CWnd;

namespace hfjc {

// Sends BM_SETCHECK with state to each box of the dialog.
void SetChecks(CWnd& dialog, std::initializer_list<int> boxes, int state);
// A box counts as ticked when BM_GETCHECK answers 1 or more.
bool IsTicked(const CWnd& dialog, int box);
// Runs the steps; an exception is reported ("CDialog_HFJC_Choose::
// OnButtonStartCheck() Catch Error", code 1000) and ends the run: the
// findings gathered before it stay. False after an exception.
bool RunCaught(const std::function<void()>& steps);
// Hands the findings to the result window under the module's resources,
// then deletes them.
void ShowAndClear(HfjcFindingList& list);

}  // namespace hfjc
