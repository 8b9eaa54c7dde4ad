// What a refresh brings back into the result window. The re-check of the
// findings under one row checks their components again, so it also finds,
// for the same components, the findings of the other rows (a slab's grade
// against a second beam, the other message of the same wall), which never
// left the window: those are not added a second time, nor those the user
// ignored (in place or in the ignore list). Every other finding of the
// refresh is kept, in its order.
#pragma once
#include "modelcheck/engine/CheckResultMap.h"

// found, less one finding for each equal finding of held or ignored (check
// type, floor, component, handle, related handles and message).
CCheckResultMap FindingsNotHeld(const CCheckResultMap& found, const CCheckResultMap& held,
                                const CCheckResultMap& ignored);
