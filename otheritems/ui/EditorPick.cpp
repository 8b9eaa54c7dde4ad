/*
 * Turns a pick in the drawing into one text for a formula cell. The main grid's path asks for a
 * mode, collects ids from either the user's selection or the floor drawing control, and measures
 * them; the sub-item path skips the mode and runs selection, measuring and chooser in one call.
 * Both paths end in the same chooser, and a cancel at one step keeps the later steps from running.
 */
#include "otheritems/ui/EditorPick.h"

#include "common/DocResourceScope.h"
#include "otheritems/QzOtherItem_Common.h"
#include "otheritems/ui/Dialog_SelectResult.h"
#include "platform/acad/ed/adscodes.h"
#include "suite/qzarxcore/sel/ArxDbgSelSet.h"
#include "suite/qzarxcore/sel/QzAcedGetKWord.h"
#include "suite/qzquantui/floordwg/CFloorDwg_Control.h"

namespace otheritems {

namespace {

// Any objects of the drawing; false for nothing picked or a cancel.
bool SelectAnyObjects(AcDbObjectIdArray& ids) {
  QzFun::cad::ArxDbgSelSet set;
  if (set.userSelect() != QzFun::cad::ArxDbgSelSet::kSelected) return false;
  set.asArray(ids);
  return true;
}

}  // namespace

int AskPickMode() {
  CString answer;
  const int status = QzFun::cad::QzAcedGetKWord(kPickModePrompt, kPickModeKeywords, kPickModeDefault, answer);
  if (status == RTCAN) return -1;
  // Enter alone gives RTNONE, so the answer text decides there too. A status other than RTCAN that
  // does not yield "G" falls through to drawing objects.
  if ((status == RTNORM || status == RTNONE) && answer == L"G") return 1;
  return 0;
}

bool PickMainGridObjects(AcDbObjectIdArray& ids) {
  // Emptied first, so a cancelled prompt does not leave the ids of an earlier pick with the
  // caller.
  ids.removeAll();
  const int mode = AskPickMode();
  if (mode < 0) return false;
  if (mode == 0) return SelectAnyObjects(ids);
  ids = CFloorDwg_Control::Instance()->GetSelectedCadCom(CUIntArray());
  return !ids.isEmpty();
}

PickedMeasures MeasureMainGridPick(const AcDbObjectIdArray& ids) {
  return {CalcPickedLength(ids), CalcPickedArea(ids), CalcPickedVolume(ids)};
}

bool ChoosePickedValue(const PickedMeasures& measures, CString& value) {
  CDocResourceScope scope;
  CDialog_SelectResult chooser;
  chooser.SetResults(measures.length, measures.area, measures.volume);
  const INT_PTR answer = chooser.DoModal();
  // Ends the resource scope as soon as the dialog has closed, for OK and Escape alike.
  scope.PopNow();
  if (answer != IDOK) return false;
  value = chooser.m_resultValue;
  return true;
}

SubItemPickOutcome PickSubItemValue(CString& value) {
  AcDbObjectIdArray ids;
  if (!SelectAnyObjects(ids)) return SubItemPickOutcome::NoSelection;
  const SubItemPickMeasures m = MeasureSubItemPick(ids);
  return ChoosePickedValue({m.length, m.area, m.volume}, value) ? SubItemPickOutcome::Chosen
                                                                : SubItemPickOutcome::NotChosen;
}

}  // namespace otheritems
