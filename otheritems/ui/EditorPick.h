// The pick behind the formula cells of the other-items editor: the user
// picks objects in the drawing, they are measured, and the user takes the
// length, the area or the volume in the result chooser (dialog 243). The
// caller steps its window aside around these and hands the value to the
// editor model (OtherItemEditorModel::ApplyPickedValue).
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/text/cstring.h"

namespace otheritems {

inline constexpr const wchar_t* kPickModePrompt = L"\n选择CAD对象[选择CAD对象(D) 选择构件(G)]<D>:";
inline constexpr const wchar_t* kPickModeKeywords = L"D G";
inline constexpr const wchar_t* kPickModeDefault = L"D";

// The main grid's question: -1 cancelled, 1 components ("G"), 0 drawing objects.
int AskPickMode();

// The main grid's pick: the mode, then the objects. False when the prompt
// or the selection was cancelled or nothing was picked.
bool PickMainGridObjects(AcDbObjectIdArray& ids);

// The three measures the chooser offers, as texts in m, m2 and m3.
struct PickedMeasures {
  CString length;
  CString area;
  CString volume;
};
// The main grid measures with CalcPickedLength/Area/Volume.
PickedMeasures MeasureMainGridPick(const AcDbObjectIdArray& ids);

// The result chooser under the resource-handle guard. True with the chosen
// text (as the user left it) on OK; false on Escape.
bool ChoosePickedValue(const PickedMeasures& measures, CString& value);

// What the sub-item pick came to.
enum class SubItemPickOutcome {
  NoSelection,  // nothing picked or the selection cancelled: nothing changes
  NotChosen,    // objects picked but the chooser left with Escape
  Chosen,       // value holds the chosen text
};
// The sub-item grid's pick: any objects (no mode prompt), measured by
// MeasureSubItemPick, and the chooser.
SubItemPickOutcome PickSubItemValue(CString& value);

}  // namespace otheritems
