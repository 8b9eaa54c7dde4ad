// The private-attribute adjustment (DOCMD_PRIVATEATTRTZ).
#pragma once

class CPrivateAttrLogic {
 public:
  // Asks the selection mode, lets the user select components and adjusts them.
  void AdjustPrivateAttr();
};
