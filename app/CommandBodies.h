// The command bodies: what each command does inside its guard. The guard
// and the registration are in command_callbacks and command_table.
#pragma once

void Body_BJQTXM();
void Body_QYGJJY();
void Body_HFXJC_F();
void Body_HFXJC();
void Body_GCL_LBZS();
void Body_QIUCKCOPY();
void Body_QZDEWEIHU();
void Body_QZQDWEIHU();
void Body_QzGjLxChange();
void Body_VIEW_REFERENCEGJ();
void Body_DOCMD_PRIVATEATTRTZ();
int Body_TOOL_CLOUDCHECK();
