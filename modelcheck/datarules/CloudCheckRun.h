// One model-check run without windows, for the driver's worker and its
// refresh: the engine over the floor-drawing copies and the data rule
// runner, writing into one results map and reporting to one progress.
#pragma once
#include "modelcheck/engine/CheckResultMap.h"
#include "modelcheck/engine/CloudCheckProgress.h"
#include "platform/collections/acarray.h"

struct CloudCheckSelection {
  AcArray<int> checkTypes;
  AcArray<int> floors;
  AcArray<int> comTypes;
  int recheck = 0;
  CCheckResultMap subset;  // the findings to check again when recheck is set
};

// The worker's order: the engine (CCheckRegistry::Instance()) with the
// selection, a pause of one second on the process's clock, then the data
// runner given the components the engine found in the drawing copies.
void RunCloudCheck(const CloudCheckSelection& selection, ICloudCheckProgress* progress, CCheckResultMap& results);

// The refresh's order: the data runner first (it gets no drawing
// components; a refresh is a re-check), then the engine, without a pause.
// A stop left set by an earlier run is cleared first, so that the findings
// taken out for checking again are not lost to it.
void RunCloudCheckRefresh(const CloudCheckSelection& selection, ICloudCheckProgress* progress,
                          CCheckResultMap& results);
