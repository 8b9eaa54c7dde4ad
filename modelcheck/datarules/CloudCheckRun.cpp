/*
 * Runs the rule engine and the data checks for one selection, both writing to the same result map.
 * The engine is a shared instance, while the data checks use a new object for each run; both get
 * their selection and re-check subset before Run. A full check runs the engine first, a refresh
 * the data checks first.
 */
#include "modelcheck/datarules/CloudCheckRun.h"

#include "modelcheck/datarules/CheckDataLogic.h"
#include "modelcheck/engine/CheckRegistry.h"
#include "platform/thread/win_time.h"

namespace {

void RunEngine(const CloudCheckSelection& selection, ICloudCheckProgress* progress, CCheckResultMap& results) {
  CCheckRegistry* engine = CCheckRegistry::Instance();
  engine->Context().SetSelection(selection.checkTypes, selection.floors, selection.comTypes);
  engine->SetRecheckResults(selection.recheck, selection.subset);
  engine->Run(progress, results);
}

void RunData(const CloudCheckSelection& selection, const AcArray<int>& drawingComponents,
             ICloudCheckProgress* progress, CCheckResultMap& results) {
  CCheckDataLogic data;
  data.checkTypes = selection.checkTypes;
  data.floors = selection.floors;
  data.comTypesSelected = selection.comTypes;
  data.SetRecheckResults(selection.recheck, selection.subset);
  data.drawingComponents = drawingComponents;
  data.Run(progress, results);
}

}  // namespace

void RunCloudCheck(const CloudCheckSelection& selection, ICloudCheckProgress* progress, CCheckResultMap& results) {
  RunEngine(selection, progress, results);
  // Taken after the engine's run, so the data checks receive the list as that run left it.
  const AcArray<int> drawingComponents = CCheckRegistry::Instance()->Context().drawingComponents;
  Sleep(1000);
  RunData(selection, drawingComponents, progress, results);
}

void RunCloudCheckRefresh(const CloudCheckSelection& selection, ICloudCheckProgress* progress,
                          CCheckResultMap& results) {
  if (progress) progress->ClearStop();
  // The data checks come before the engine here, so they get an empty drawing list.
  RunData(selection, AcArray<int>(), progress, results);
  RunEngine(selection, progress, results);
}
