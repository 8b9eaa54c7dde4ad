// The command callbacks the command stack calls: one per command, without
// arguments and without result. All but DOGJOP_BLOCKGJ run their body in
// the command guard.
#pragma once

void Cmd_BJQTXM();
void Cmd_QYGJJY();
void Cmd_HFXJC_F();
void Cmd_HFXJC();
void Cmd_GCL_LBZS();
void Cmd_QIUCKCOPY();
void Cmd_QZDEWEIHU();
void Cmd_QZQDWEIHU();
void Cmd_DOGJOP_BLOCKGJ();
void Cmd_QzGjLxChange();
void Cmd_VIEW_REFERENCEGJ();
void Cmd_DOCMD_PRIVATEATTRTZ();
void Cmd_TOOL_CLOUDCHECK();
