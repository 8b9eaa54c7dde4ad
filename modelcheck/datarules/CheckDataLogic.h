// The data rule runner of the model check: the fourteen check types that
// read only the project database, no drawing (1, 100, 101, 102, 3, 107,
// 130, 131, 127, 128, 129, 136, 137, 132, run in that order). One runner
// serves one run: the caller fills the selection, sets the re-check state,
// calls Run and destroys it.
//
// Lookups: the component lists keep their order and answer as the suite's
// keyed arrays do (the first pair of an id), through indexes built for the
// run; SetLinearLookups makes them walk the lists instead (benchmarks).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "modelcheck/datarules/CheckDataTables.h"
#include "modelcheck/engine/CheckResultMap.h"
#include "modelcheck/engine/CloudCheckProgress.h"
#include "modelcheck/engine/ComponentCaches.h"
#include "modelcheck/engine/KeyedIntArray.h"
#include "modelcheck/engine/RecheckIndex.h"
#include "platform/acad/db/handle.h"
#include "platform/collections/acarray.h"
#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

class CCheckDataLogic {
 public:
  CCheckDataLogic();
  ~CCheckDataLogic();
  CCheckDataLogic(const CCheckDataLogic&) = delete;
  CCheckDataLogic& operator=(const CCheckDataLogic&) = delete;

  // Non-zero: check again only what previous names (a copy sharing its
  // lists); zero empties the stored findings.
  void SetRecheckResults(int recheck, const CCheckResultMap& previous);
  // Loads the data, runs every selected check in the fixed order and merges
  // each check's findings into results (a selected check that finds nothing
  // gets an empty entry). progress may be null: nothing is reported then and
  // the run cannot be stopped.
  void Run(ICloudCheckProgress* progress, CCheckResultMap& results);
  // The first step of Run: the component, parameter, floor-rebar and
  // project tables, the rebar standard, the component lists and the indexes
  // of this run. The checks answer about components from these rows (type
  // and name as the component manager would), not by a query per component.
  void Load();

  // The selection, copied in by the caller before Run.
  AcArray<int> checkTypes;
  AcArray<int> floors;
  AcArray<int> comTypesSelected;
  AcArray<int> drawingComponents;  // found in the examined drawing copies

  // Shared by the checks.
  // Normal run: the type is selected. Re-check: its previous list is not empty.
  BOOL IsCheckTypeSelected(int type) const;
  // Normal run: the component's floor and type are selected and it was found
  // in a drawing copy. Re-check: a previous finding of type names it with a
  // null handle.
  BOOL IsComInScope(int comId, int type) const;
  // The same for a finding that will carry handle: a re-check needs the
  // previous finding with this component and this handle.
  BOOL IsComInScope(int comId, int type, const AcDbHandle& handle) const;
  // Normal run: the floor is selected. Re-check: a previous finding of type
  // names the floor.
  BOOL IsFloorInScope(int floorId, int type) const;
  // Floor, component, type and name of the component; FALSE when the caller
  // must drop the finding (a foundation kind away from the foundation floors).
  // A component the lists do not hold gets no floor (kNoFloorId) and type 0.
  BOOL FillErrorInfo(int comId, ComIdErrorInfo& finding) const;
  // The floor's show id is negative or 1; FALSE for a floor not in the project.
  BOOL IsFoundationFloor(int floorId) const;
  // The number of a concrete grade text: the first run of digits before the
  // first "/" ("C30" 30, "C25/F6" 25, "C100" 100, "30" 30); 0 when there is
  // none ("", "C").
  static int GetGradeNumber(const CString& text);
  // The same; false when the text holds no number (an unreadable grade).
  static bool ReadGradeNumber(const CString& text, int& grade);
  // Appends the integer list of a key of the configuration file.
  static void ReadConfigIntList(const CString& section, const CString& key, AcArray<int>& list);

  // The checks; each appends its findings to out (check type left 0).
  void CheckSeismicGrade(CheckFindingList& out);             // 1
  void CheckFloorConcreteGrade(CheckFindingList& out);       // 100
  void CheckComponentConcreteGrade(CheckFindingList& out);   // 101
  void CheckCushionGrade(CheckFindingList& out);             // 101
  void CheckCoverThickness(CheckFindingList& out);           // 102
  void CheckLapSplice(CheckFindingList& out);                // 3
  void CheckRebarSpecText(CheckFindingList& out);            // 107
  void CheckCustomSectionEdge(CheckFindingList& out);        // 131
  void CheckNoBillOrQuota(CheckFindingList& out);            // 130
  void CheckBarLength(CheckFindingList& out);                // 127
  void CheckBarCount(CheckFindingList& out);                 // 128
  void CheckResultQuantity(CheckFindingList& out);           // 129
  void CheckBillQuantityZero(CheckFindingList& out);         // 136
  void CheckEntityQuantityZero(CheckFindingList& out);       // 137
  void CheckResultUnit(CheckFindingList& out);               // 132
  // The components with bill/quota rows and those with a real item, each in
  // ascending id order without repeats; the excluded types are left out.
  void CollectBillComponents(AcArray<int>& withRows, AcArray<int>& withItem);
  // TRUE and the floor's default grade of the component's kind; FALSE when
  // the component is unknown or its floor has no row of its kind.
  BOOL GetFloorDefaultGrade(int comId, CString& text);

  int RebarStandard() const { return rebarStandard_; }
  void SetLinearLookups(bool linear);

 private:
  void RunCheck(int type, CheckFindingList& out);
  // A bar row with value (length or count) not above 0.
  void CheckBarValue(int type, int modelcheck::GraphicRow::*value, const wchar_t* message, CheckFindingList& out);
  void CheckResultZero(int type, const wchar_t* itemName, const wchar_t* message, CheckFindingList& out);
  // The project component type (CSLComponentManager::GetComType: 0 for a
  // component the table does not hold), from the rows of this run.
  int ProjectComType(int comId) const;
  // The component's name (CSLComponentManager::GetComName), the same way.
  CString ProjectComName(int comId) const;
  // GetSpecifyTQD of the floor and kind, asked once per pair and run.
  bool FloorTqd(int floorId, int kind, CString& text);
  // GetSpecifyBHC of the floor and type, asked once per pair and run.
  bool FloorBhc(int floorId, int comType, int& cover);
  // CheckRegex_RegName of the text and pattern, worked out once per pair and run.
  int MatchesPattern(const CString& text, const CString& pattern);
  // CComponentsContainer::GetComAttribute from the parameter rows of this run.
  BOOL ComAttribute(int comId, const wchar_t* name, CString& value) const;
  void BuildIndexes();
  static void FilterTo(NDataModelDataSet& set, const wchar_t* field, const CString& value);

  ICloudCheckProgress* progress_ = nullptr;
  modelcheck::ComponentRows components_;
  modelcheck::ParmRows parms_;
  std::unique_ptr<NDataModelDataSet> floorRebar_;  // floorid, comtype, component, tqd
  std::unique_ptr<NDataModelDataSet> projectInfo_;  // parmname, parmvalue
  int rebarStandard_ = 2;
  modelcheck::KeyedIntArray comTypes_;   // (comId, comType), row order
  modelcheck::KeyedIntArray comFloors_;  // (comId, floorId), row order
  int recheck_ = 0;
  CCheckResultMap previous_;

  bool linear_ = false;
  modelcheck::IntMembership selectedTypes_, selectedFloors_, selectedComTypes_, drawing_;
  modelcheck::RecheckIndex previousIndex_;
  CFloorShowIds floorShows_;
  std::map<std::pair<int, int>, std::pair<bool, CString>> floorTqd_;
  std::map<std::pair<int, int>, std::pair<bool, CString>> floorDefaultGrade_;
  std::map<std::pair<int, int>, std::pair<bool, int>> floorBhc_;
  std::unordered_map<std::wstring, int> patternMatches_;

  // The bill, result, rebar-graphics and section tables are read once per
  // run, when a check first needs them (every check of them reads the same rows).
  const std::vector<modelcheck::ResultRow>& ResultRows();    // by comid
  const modelcheck::GraphicTable& GraphicRows();
  const modelcheck::VectorRows& SectionRows();
  bool billCollected_ = false;
  AcArray<int> billWithRows_, billWithItem_;
  bool resultsRead_ = false, graphicsRead_ = false, vectorsRead_ = false;
  std::vector<modelcheck::ResultRow> results_;
  modelcheck::GraphicTable graphics_;
  modelcheck::VectorRows vectors_;
};
