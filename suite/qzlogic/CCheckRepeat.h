// The suite's duplicate test of two component entities, as the duplicate
// rule of the legality check states it: two entities of the same class
// whose plan outlines overlap by more than 5 mm (GetObjIn's tolerance -5),
// line components only along one line (a centre segment of each parallel
// within 0.003 rad and within 10 mm of the other's line), and -- with
// flag 1 -- whose height ranges share more than 10 mm. Flag 0 compares the
// plan alone (types whose elevation is their floor's).
//
// Heights are compared in the tested entity's frame: each entity's range
// is taken from its own floor's bottom (the floor table's "ldmbg" of the
// entity's floor), and the other entity's is moved by -offset
// (SetBG_DesSubSrc): the floor above is passed as the negated storey
// height, so a standard floor compared with itself stands one storey up.
// Bound style 1 (the plan outline) is the only style.
#pragma once
#include "platform/acad/db/object_id.h"

class AcRxClass;

class CCheckRepeat {
 public:
  void SetAreaBoundStyle(int style) { areaStyle_ = style; }
  void SetLineBoundStyle(int style) { lineStyle_ = style; }
  void SetBG_DesSubSrc(double offset) { offset_ = offset; }

  // Nonzero when a and b are duplicates; a and b must be point (line,
  // multi-line, area) components of one class. An entity is never its own
  // duplicate; an entity that does not open, has no outline or (flag 1)
  // no readable elevations is none.
  int CheckDotRepeat(const AcDbObjectId& a, const AcDbObjectId& b, int flag) const;
  int CheckLineRepeat(const AcDbObjectId& a, const AcDbObjectId& b, int flag) const;
  int CheckMLineRepeat(const AcDbObjectId& a, const AcDbObjectId& b, int flag) const;
  int CheckAreaRepeat(const AcDbObjectId& a, const AcDbObjectId& b, int flag) const;

 private:
  int Check(const AcDbObjectId& a, const AcDbObjectId& b, int flag, const AcRxClass* kind, bool line) const;

  int areaStyle_ = 1;
  int lineStyle_ = 1;
  double offset_ = 0.0;
};
