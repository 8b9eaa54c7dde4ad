// Deletes the formula-variable engine when it exists (at unload).
#pragma once

void ReleaseOperateVariable();
