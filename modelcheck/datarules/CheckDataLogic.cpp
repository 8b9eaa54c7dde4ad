/*
 * Runs the selected data checks one after another and merges their findings by check type. Run
 * calls Load, which reads the project tables, empties what an earlier run kept and builds the
 * lookup indexes; RunCheck then sends each type to its method. The checks share the scope tests,
 * FillErrorInfo and the per-run caches. Scope is decided by the caller's selection or, in a
 * re-check, by the previous findings, so both must be set before Run.
 */
#include "modelcheck/datarules/CheckDataLogic.h"

#include "modelcheck/engine/CheckType.h"
#include "modelcheck/engine/CloudCheckConfig.h"
#include "suite/qzprojdb/CAccessProject_FloorGJXXInfoTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace {

// The order in which the runner visits the check types.
constexpr int kRunOrder[] = {1, 100, 101, 102, 3, 107, 130, 131, 127, 128, 129, 136, 137, 132};

// A table that cannot be read is an empty table: its checks find nothing.
std::unique_ptr<NDataModelDataSet> OrEmpty(std::unique_ptr<CSQLDataSet> set) {
  // Callers can therefore count and filter rows without testing for null.
  if (set) return set;
  return std::make_unique<NDataModelDataSet>();
}

}  // namespace

CCheckDataLogic::CCheckDataLogic() = default;
CCheckDataLogic::~CCheckDataLogic() = default;

// Must come before Run: the index over previous_ is built during Load, and findings set later
// would not be in it.
void CCheckDataLogic::SetRecheckResults(int recheck, const CCheckResultMap& previous) {
  recheck_ = recheck;
  if (recheck)
    previous_.CopyFrom(previous);
  else
    previous_.RemoveAll();
}

// The two component lists switch at once; the selection and re-check indexes take the setting when
// they are next built.
void CCheckDataLogic::SetLinearLookups(bool linear) {
  linear_ = linear;
  comTypes_.SetLinear(linear);
  comFloors_.SetLinear(linear);
}

void CCheckDataLogic::BuildIndexes() {
  selectedTypes_.Assign(checkTypes, linear_);
  selectedFloors_.Assign(floors, linear_);
  selectedComTypes_.Assign(comTypesSelected, linear_);
  drawing_.Assign(drawingComponents, linear_);
  previousIndex_.Build(previous_, linear_);
}

void CCheckDataLogic::Load() {
  components_.Read();
  parms_.Read();
  floorRebar_ = OrEmpty(CAccessProject_FloorGJXXInfoTable().GetDataSet());
  projectInfo_ = OrEmpty(CAccessProject_ProjectInfoTable().GetDataSet());
  rebarStandard_ = CProjectVar::Instance()->GetGangJinCalMode();
  // Emptied before refilling, because the first pair of an id wins and a stale pair would hide the
  // new one.
  comTypes_.RemoveAll();
  comFloors_.RemoveAll();
  for (const modelcheck::ComponentRow& c : components_.Rows()) {
    comTypes_.Add(c.id, c.comType);
    comFloors_.Add(c.id, c.floorId);
  }
  floorShows_.LoadFromProject();
  // These caches hold answers of the project tables, failed lookups included, so they must not
  // outlive the rows they came from.
  floorTqd_.clear();
  floorDefaultGrade_.clear();
  floorBhc_.clear();
  patternMatches_.clear();
  // The flags go down together with the lists below. A flag left true would make its reader return
  // an emptied list as if it had been read.
  billCollected_ = resultsRead_ = graphicsRead_ = vectorsRead_ = false;
  billWithRows_.removeAll();
  billWithItem_.removeAll();
  results_.clear();
  graphics_ = modelcheck::GraphicTable();
  vectors_ = modelcheck::VectorRows();
  BuildIndexes();
}

void CCheckDataLogic::Run(ICloudCheckProgress* progress, CCheckResultMap& results) {
  // The checks answer about components from the rows read here, not from
  // the component manager: one read of each table serves the whole run.
  Load();
  progress_ = progress;
  for (int type : kRunOrder) {
    if (!IsCheckTypeSelected(type)) continue;
    CheckFindingList found;
    RunCheck(type, found);
    // The checks leave the type at 0, so it is stamped here before the findings are reported and
    // merged.
    for (ComIdErrorInfo& f : found) f.checkType = type;
    if (progress_) {
      progress_->UpdateProgress(type, L"共检测出" + qzcommon::CStr(found.GetSize()) + L"项", 1.0);
      progress_->Repaint();
    }
    // Merged before the stop test, so a check that has finished keeps its findings. A stop takes
    // effect between checks, not within one.
    results.Merge(type, found);
    if (progress_ && progress_->IsStopRequested()) return;
  }
}

void CCheckDataLogic::RunCheck(int type, CheckFindingList& out) {
  switch (type) {
    case CCheckType::SeismicGrade: CheckSeismicGrade(out); break;
    case CCheckType::FloorConcreteGrade: CheckFloorConcreteGrade(out); break;
    // One type covers two checks; both append to the same list and are reported as one count.
    case CCheckType::ComponentConcreteGrade:
      CheckComponentConcreteGrade(out);
      CheckCushionGrade(out);
      break;
    case CCheckType::CoverThickness: CheckCoverThickness(out); break;
    case CCheckType::LapSplice: CheckLapSplice(out); break;
    case CCheckType::RebarSpecText: CheckRebarSpecText(out); break;
    case CCheckType::NoBillOrQuota: CheckNoBillOrQuota(out); break;
    case CCheckType::CustomSectionEdge: CheckCustomSectionEdge(out); break;
    case CCheckType::BarLength: CheckBarLength(out); break;
    case CCheckType::BarCount: CheckBarCount(out); break;
    case CCheckType::ResultQuantity: CheckResultQuantity(out); break;
    case CCheckType::BillQuantityZero: CheckBillQuantityZero(out); break;
    case CCheckType::EntityQuantityZero: CheckEntityQuantityZero(out); break;
    case CCheckType::ResultUnit: CheckResultUnit(out); break;
    default: break;
  }
}

// In a re-check the checkTypes selection is not consulted at all.
BOOL CCheckDataLogic::IsCheckTypeSelected(int type) const {
  if (recheck_) return previousIndex_.HasFindings(type);
  return selectedTypes_.Contains(type);
}

BOOL CCheckDataLogic::IsComInScope(int comId, int type) const { return IsComInScope(comId, type, AcDbHandle()); }

// In a normal run all three tests must hold. A component missing from the lists is looked up as
// floor -1 and type -1, so it passes only if the selections contain -1.
BOOL CCheckDataLogic::IsComInScope(int comId, int type, const AcDbHandle& handle) const {
  if (recheck_) return previousIndex_.Names(type, comId, handle);
  return selectedFloors_.Contains(comFloors_.ValueOr(comId, -1)) &&
         selectedComTypes_.Contains(comTypes_.ValueOr(comId, -1)) && drawing_.Contains(comId);
}

BOOL CCheckDataLogic::IsFloorInScope(int floorId, int type) const {
  if (recheck_) return previousIndex_.NamesFloor(type, floorId);
  return selectedFloors_.Contains(floorId);
}

BOOL CCheckDataLogic::IsFoundationFloor(int floorId) const { return floorShows_.IsLowerReportFloor(floorId); }

// The fields are filled even when the result is FALSE, so callers must heed the result. Handle and
// message are not touched and may be set before or after. A foundation kind on a floor with show
// id 3 gives FALSE, on show id -1 TRUE.
BOOL CCheckDataLogic::FillErrorInfo(int comId, ComIdErrorInfo& finding) const {
  finding.floorId = comFloors_.ValueOr(comId, kNoFloorId);
  finding.comId = comId;
  finding.comType = comTypes_.ValueOr(comId, 0);
  finding.comName = ProjectComName(comId);
  if (IsFoundationKind(finding.comType) && !IsFoundationFloor(finding.floorId)) return FALSE;
  return TRUE;
}

// For "C25/F6" the slash is at 3, the head is "C25", and the digits build 2, then 25. On false,
// grade keeps its old value. "/C30" is false, since nothing precedes the slash.
bool CCheckDataLogic::ReadGradeNumber(const CString& text, int& grade) {
  const int slash = text.Find(L'/');
  const CString head = slash < 0 ? text : text.Left(slash);
  int i = 0;
  while (i < head.GetLength() && !(head[i] >= L'0' && head[i] <= L'9')) ++i;
  if (i == head.GetLength()) return false;
  long long value = 0;
  for (; i < head.GetLength() && head[i] >= L'0' && head[i] <= L'9'; ++i) {
    value = value * 10 + (head[i] - L'0');
    // Tested after each digit, so a long run of digits ends here well before value could overflow.
    // 100000 still passes, 100001 does not.
    if (value > 100000) return false;
  }
  grade = static_cast<int>(value);
  return true;
}

// A 0 can mean no number or a real zero as in "C0"; ReadGradeNumber tells them apart.
int CCheckDataLogic::GetGradeNumber(const CString& text) {
  int grade = 0;
  return ReadGradeNumber(text, grade) ? grade : 0;
}

void CCheckDataLogic::ReadConfigIntList(const CString& section, const CString& key, AcArray<int>& list) {
  ReadCloudCheckIntList(section, key, list);
}

// Replaces the filter the set had and leaves the new one on, so a later reader of the same set
// must filter or reset it again.
void CCheckDataLogic::FilterTo(NDataModelDataSet& set, const wchar_t* field, const CString& value) {
  set.ResetFilter();
  set.SetFilter(field, L"=", value);
  set.DoFilter();
}

int CCheckDataLogic::ProjectComType(int comId) const {
  const modelcheck::ComponentRow* c = components_.Find(comId);
  return c ? c->comType : 0;
}

CString CCheckDataLogic::ProjectComName(int comId) const {
  const modelcheck::ComponentRow* c = components_.Find(comId);
  return c ? c->name : CString();
}

// A failed lookup is remembered as well, so the table is not asked again for that pair. On false,
// text is left unchanged.
bool CCheckDataLogic::FloorTqd(int floorId, int kind, CString& text) {
  const auto key = std::make_pair(floorId, kind);
  auto it = floorTqd_.find(key);
  if (it == floorTqd_.end()) {
    CString found;
    const bool ok = CAccessProject_FloorGJXXInfoTable().GetSpecifyTQD(floorId, kind, found) != FALSE;
    it = floorTqd_.emplace(key, std::make_pair(ok, found)).first;
  }
  if (it->second.first) text = it->second.second;
  return it->second.first;
}

// Works as FloorTqd does, keyed by floor and component type; cover changes only on true.
bool CCheckDataLogic::FloorBhc(int floorId, int comType, int& cover) {
  const auto key = std::make_pair(floorId, comType);
  auto it = floorBhc_.find(key);
  if (it == floorBhc_.end()) {
    int found = 0;
    const bool ok = CAccessProject_FloorGJXXInfoTable().GetSpecifyBHC(floorId, comType, found) != FALSE;
    it = floorBhc_.emplace(key, std::make_pair(ok, found)).first;
  }
  if (it->second.first) cover = it->second.second;
  return it->second.first;
}

int CCheckDataLogic::MatchesPattern(const CString& text, const CString& pattern) {
  // The pattern names hold no tab: pattern and text joined by one stay apart.
  std::wstring key = pattern.str();
  // The first tab ends the pattern, so pattern "P" with text "a" and tab and "b" cannot be
  // confused with another pair.
  key += L'\t';
  key += text.str();
  const auto it = patternMatches_.find(key);
  if (it != patternMatches_.end()) return it->second;
  const int result = SL_UIFunction::CheckRegex_RegName(text, pattern);
  // The key is moved into the map here and must not be read afterwards.
  patternMatches_.emplace(std::move(key), result);
  return result;
}
