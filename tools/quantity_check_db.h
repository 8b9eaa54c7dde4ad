// The region quantity check (QYGJJY): fills the region-check database of the
// project and starts the report.
#pragma once

void BuildQuantityCheckDb();
