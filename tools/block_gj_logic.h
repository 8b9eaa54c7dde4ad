// The block-component command logic (DOGJOP_BLOCKGJ).
#pragma once

class CBlockGjLogic {
 public:
  CBlockGjLogic() = default;
  // Shows the block-component dialog modally; everything happens inside.
  void ShowBlockGjDialog();
};
