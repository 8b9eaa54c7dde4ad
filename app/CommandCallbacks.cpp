#include "app/CommandCallbacks.h"

#include "app/CommandBodies.h"
#include "app/CommandGuard.h"
#include "tools/BlockGjLogic.h"

void Cmd_BJQTXM() { RunGuardedCommand(&Body_BJQTXM); }
void Cmd_QYGJJY() { RunGuardedCommand(&Body_QYGJJY); }
void Cmd_HFXJC_F() { RunGuardedCommand(&Body_HFXJC_F); }
void Cmd_HFXJC() { RunGuardedCommand(&Body_HFXJC); }
void Cmd_GCL_LBZS() { RunGuardedCommand(&Body_GCL_LBZS); }
void Cmd_QIUCKCOPY() { RunGuardedCommand(&Body_QIUCKCOPY); }
void Cmd_QZDEWEIHU() { RunGuardedCommand(&Body_QZDEWEIHU); }
void Cmd_QZQDWEIHU() { RunGuardedCommand(&Body_QZQDWEIHU); }
void Cmd_QzGjLxChange() { RunGuardedCommand(&Body_QzGjLxChange); }
void Cmd_VIEW_REFERENCEGJ() { RunGuardedCommand(&Body_VIEW_REFERENCEGJ); }
void Cmd_DOCMD_PRIVATEATTRTZ() { RunGuardedCommand(&Body_DOCMD_PRIVATEATTRTZ); }
void Cmd_TOOL_CLOUDCHECK() { RunGuardedCommand([] { Body_TOOL_CLOUDCHECK(); }); }

// The block library saves and clones drawings: a fault there gets the same
// rescue of the current drawing as every other command.
void Cmd_DOGJOP_BLOCKGJ() {
  RunGuardedCommand([] {
    CBlockGjLogic logic;
    logic.ShowBlockGjDialog();
  });
}
