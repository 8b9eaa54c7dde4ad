/*
 * Reduces three button states to one choice with its text unchanged; with none set, the kind is
 * None and the text empty.
 */
#include "otheritems/SelectResultChoice.h"

namespace otheritems {

ResultChoice ChooseResult(bool length, bool area, bool volume, const CString& lengthText, const CString& areaText,
                          const CString& volumeText) {
  if (length) return {ResultKind::Length, lengthText};
  if (area) return {ResultKind::Area, areaText};
  if (volume) return {ResultKind::Volume, volumeText};
  return {};
}

}  // namespace otheritems
