// A scope in which the drawing records no undo steps. This host keeps no
// undo record, so the scope only marks the span.
#pragma once

class CDisableUndo {
 public:
  CDisableUndo() = default;
  CDisableUndo(const CDisableUndo&) = delete;
  CDisableUndo& operator=(const CDisableUndo&) = delete;
};
