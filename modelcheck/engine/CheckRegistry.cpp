/*
 * Drives a model check from rule registration to clean-up. Run registers the rules and calls
 * LoadProject, which copies the drawings, collects their components and fills the lookups in
 * context_; then the project rules run, followed by the floor rules floor by floor. RunRules hands
 * each rule the shared context and merges what it finds into the caller's results. Open drawing
 * copies are tracked in openDbs_, which is pruned before each examined floor and emptied by
 * EndOfRun.
 */
#include "modelcheck/engine/CheckRegistry.h"

#include <algorithm>

#include "modelcheck/engine/CloudRuleTable.h"
#include "platform/acad/db/host_services.h"
#include "platform/collections/afxtempl.h"
#include "platform/win/fileapi.h"
#include "suite/qzlibdata/connect/CConnectManager.h"
#include "suite/qzlogic/CCmdLogic.h"
#include "suite/qzlogic/CLogicDwg_Control.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzshared/paths/qzmfc_files.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace {

CCheckRegistry* g_registry = nullptr;

// Being local to the function, the registrar is constructed at the first call, so it can be set
// even while other static objects are still being initialised.
std::function<void()>& Registrar() {
  static std::function<void()> registrar;
  return registrar;
}

}  // namespace

CCheckRegistry* CCheckRegistry::Instance() {
  if (!g_registry) g_registry = new CCheckRegistry;
  return g_registry;
}

void DestroyCheckRegistry() {
  delete g_registry;
  g_registry = nullptr;
}

// OpenFloorDatabase can also be called between runs, so databases may still be open here.
CCheckRegistry::~CCheckRegistry() { EndOfRun(); }

void CCheckRegistry::SetRuleRegistrar(std::function<void()> registrar) { Registrar() = std::move(registrar); }

int CCheckRegistry::Register(std::vector<RuleEntry>& map, int type, CheckEntAttr::CCheckAttr* rule) {
  // Ownership is taken before anything else, so the rule is freed even if growing the map throws.
  // Two entries must not be given the same object, as both would delete it. A replacement keeps
  // its place in the run order: registering 101, 103 and 101 again still runs 101 first.
  std::unique_ptr<CheckEntAttr::CCheckAttr> owned(rule);
  for (RuleEntry& e : map)
    if (e.type == type) {
      e.rule = std::move(owned);  // the replaced rule is destroyed here
      return 1;
    }
  map.push_back({type, std::move(owned)});
  return 1;
}

int CCheckRegistry::RegisterFloorRule(int type, CheckEntAttr::CCheckAttr* rule) {
  return Register(floorRules_, type, rule);
}

int CCheckRegistry::RegisterProjectRule(int type, CheckEntAttr::CCheckAttr* rule) {
  return Register(projectRules_, type, rule);
}

std::vector<int> CCheckRegistry::FloorRuleTypes() const {
  std::vector<int> types;
  for (const RuleEntry& e : floorRules_) types.push_back(e.type);
  return types;
}

std::vector<int> CCheckRegistry::ProjectRuleTypes() const {
  std::vector<int> types;
  for (const RuleEntry& e : projectRules_) types.push_back(e.type);
  return types;
}

void CCheckRegistry::SetRecheckResults(int recheck, const CCheckResultMap& previous) {
  context_.recheck = recheck;
  if (recheck)
    context_.previous.CopyFrom(previous);
  else
    context_.previous.RemoveAll();
  // The index of previous findings was built from the old map and would go on answering from it.
  context_.InvalidateIndexes();
}

BOOL CCheckRegistry::GetNextFloorId(int floorId, int& next) const {
  const int i = floorOrder_.find(floorId);
  if (i < 0 || i + 1 >= floorOrder_.length()) return FALSE;
  next = floorOrder_[i + 1];
  return TRUE;
}

CString CCheckRegistry::CopyFolder() { return CConnectManager::Instance()->GetFileDir(0) + L"\\cloudcheck"; }

CString CCheckRegistry::CopyPathOf(int floorId) const {
  CString name;
  if (!floorDrawings_.Lookup(floorId, name)) return CString();
  return CopyFolder() + L"\\" + name;
}

std::vector<int> CCheckRegistry::CopiedFloors() const {
  std::vector<int> floors;
  // Walks floorDrawings_ because copied_ is an unordered set and cannot give the floor order.
  for (int i = 0; i < floorDrawings_.GetSize(); ++i)
    if (copied_.count(floorDrawings_.GetKeyAt(i))) floors.push_back(floorDrawings_.GetKeyAt(i));
  return floors;
}

AcDbDatabase* CCheckRegistry::OpenFloorDatabase(int floorId) {
  for (const OpenDb& open : openDbs_)
    if (open.floorId == floorId) return open.db;
  // A file from an earlier run may still lie in the folder; only floors copied in this run are
  // opened.
  if (!copied_.count(floorId)) return nullptr;
  const CString path = CopyPathOf(floorId);
  if (path.IsEmpty()) return nullptr;
  int owned = 0;
  AcDbDatabase* db = CLogicDwg_Control::Instance()->GetDWGFileDataBase(path, owned);
  if (!db) return nullptr;
  openDbs_.push_back({floorId, db, owned != 0});
  return db;
}

void CCheckRegistry::CloseFloorDatabases(const std::vector<int>& keep) {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  std::vector<OpenDb> kept;
  for (const OpenDb& open : openDbs_) {
    // With floors 3 and 5 open and keep holding 5 and 8, floor 5 is carried over and floor 3
    // leaves the list. An empty keep closes everything.
    if (std::find(keep.begin(), keep.end(), open.floorId) != keep.end()) {
      kept.push_back(open);
      continue;
    }
    if (open.db && open.owned && open.db != working) delete open.db;
  }
  openDbs_ = std::move(kept);
}

bool CCheckRegistry::StopRequested() const { return progress_ && progress_->IsStopRequested(); }

void CCheckRegistry::MakeCopies() {
  // Cleared before the early return, so that without a project no floor counts as copied and
  // OpenFloorDatabase returns null.
  copied_.clear();
  const CString projectDir = CConnectManager::Instance()->GetFileDir(0);
  if (projectDir.IsEmpty()) return;  // no project open: no folder to copy into
  const CString folder = CopyFolder();
  CreateDirectoryW(folder, nullptr);  // an existing folder is fine
  for (int i = 0; i < floorDrawings_.GetSize(); ++i) {
    const CString& name = floorDrawings_.GetValueAt(i);
    if (QzMfc::Fun::CopySimFile(projectDir + L"\\" + name, folder + L"\\" + name, 0))
      copied_.insert(floorDrawings_.GetKeyAt(i));
  }
}

void CCheckRegistry::CollectDrawingComponents() {
  bool firstKept = false;
  for (int i = 0; i < context_.selectedFloors.length(); ++i) {
    const int floorId = context_.selectedFloors[i];
    if (!context_.IsFloorSelected(floorId) || !copied_.count(floorId)) continue;
    int owned = 0;
    AcDbDatabase* db = CLogicDwg_Control::Instance()->GetDWGFileDataBase(CopyPathOf(floorId), owned);
    if (db) {
      // A re-check leaves the relations alone, so its copies are not written back. In a normal run
      // this comes before the component ids are read, so they reflect the updated relations.
      const int changed = context_.recheck ? 0 : CCmdLogic::Instance()->UpdateRelationAll(db);
      SLPubFun::GetComIdOnDb(db, context_.drawingComponents);
      // Only a copy whose relations changed is written back: any other
      // holds what the database holds already, and a save costs a flush
      // to disk per floor.
      const bool asSaved = changed <= 0 || !owned || CGUtilDb::SaveDb(db);
      // The first floor the rules examine is the first read here: its
      // database stays open for them instead of being read again, when it
      // holds what its copy holds.
      if (!firstKept && asSaved) {
        openDbs_.push_back({floorId, db, owned != 0});
      } else if (owned) {
        delete db;
      }
    }
    // Only the first database that could be read is a candidate for staying open. If floor 3
    // cannot be read, floor 5 gets the chance; if floor 3 is read but its save fails, floor 3 is
    // deleted and no later floor is kept.
    firstKept = firstKept || db != nullptr;
    if (StopRequested()) break;
  }
}

void CCheckRegistry::FillLookups() {
  // Emptied before the null test, so that a run without a component table does not see the
  // previous run's values.
  context_.comTypes.RemoveAll();
  context_.comFloors.RemoveAll();
  context_.comShowOrder.RemoveAll();
  NDataModelDataSet* set = context_.components.get();
  if (!set) return;
  // The fields found once, not by name at every row (a missing one reads 0).
  const int idField = set->FindField(L"id"), typeField = set->FindField(L"comtype"),
            floorField = set->FindField(L"floorid"), showField = set->FindField(L"showid");
  // Rows are numbered from 1, so the last one is GetRowCount() itself.
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    const int id = set->GetAsInteger(idField, r);
    context_.comTypes.Add(id, set->GetAsInteger(typeField, r));
    context_.comFloors.Add(id, set->GetAsInteger(floorField, r));
    context_.comShowOrder.Add(id, set->GetAsInteger(showField, r));
  }
}

void CCheckRegistry::LoadProject() {
  // OpenFloorDatabase prefers an open database to the file, so one left open would hide the new
  // copy.
  CloseFloorDatabases({});
  context_.drawingComponents.removeAll();
  // CollectDrawingComponents asks IsFloorSelected, which must not answer from indexes of an
  // earlier selection.
  context_.InvalidateIndexes();
  context_.components = CAccessProject_ComponentsTable().GetDataSet();

  CAccessProject_FloorTable floors;
  CUIntArray ids;
  floors.GetFloorIdAry(ids);
  floorOrder_.removeAll();
  floorDrawings_.RemoveAll();
  for (int i = 0; i < ids.GetSize(); ++i) {
    const int id = static_cast<int>(ids[i]);
    floorOrder_.append(id);
    CString name;
    // A floor without a drawing name stays in floorOrder_, so GetNextFloorId can still return it,
    // but it is never copied or opened.
    if (floors.GetFloorDwgName(id, name)) floorDrawings_.Add(id, name);
  }
  // The order matters: collecting components reads the copies and relies on copied_.
  MakeCopies();
  CollectDrawingComponents();
  FillLookups();
  // The floor tests during collection built the indexes while drawingComponents was still filling;
  // without this, IsComInScope would miss components.
  context_.InvalidateIndexes();
}

bool CCheckRegistry::RunRules(std::vector<RuleEntry>& map, bool floorMap, int floorId, AcDbDatabase* db,
                              double fraction, CCheckResultMap& results) {
  for (RuleEntry& entry : map) {
    if (!entry.rule || !context_.IsCheckTypeSelected(entry.type)) continue;
    entry.rule->context = &context_;
    entry.rule->progress = progress_;
    CheckFindingList found;
    if (floorMap)
      entry.rule->CheckFloor(floorId, db, found);
    else
      entry.rule->CheckProject(found);
    // The engine stamps the type, overwriting whatever the rule put there, so a finding always
    // matches the list it is merged into.
    for (ComIdErrorInfo& f : found) f.checkType = entry.type;
    results.Merge(entry.type, found);
    // The count is the running total in results: 2 findings on one floor and 3 on the next are
    // reported as 5.
    if (progress_)
      progress_->UpdateProgress(entry.type, L"共检测出" + qzcommon::CStr(results.CountOf(entry.type)) + L"项",
                                fraction);
    // Tested after the merge, so the findings of the rule that was running when the user stopped
    // are kept.
    if (StopRequested()) return true;
  }
  return false;
}

void CCheckRegistry::EndOfRun() {
  // The rules go first, while the databases and the component table they may refer to still exist.
  // The copied floors and the previous findings stay, since CopiedFloors and later re-checks use
  // them.
  floorRules_.clear();
  projectRules_.clear();
  CloseFloorDatabases({});
  context_.components.reset();
  progress_ = nullptr;
}

void CCheckRegistry::Run(ICloudCheckProgress* progress, CCheckResultMap& results) {
  // Early returns and exceptions also pass through this destructor. As guard is declared before
  // snapshot, the snapshot is released first and EndOfRun follows.
  struct EndGuard {
    CCheckRegistry& registry;
    ~EndGuard() { registry.EndOfRun(); }
  } guard{*this};
  // The rules ask the component manager about many components: one read of
  // its tables serves the run.
  CSLComponentManager::CReadSnapshot snapshot;

  if (Registrar())
    Registrar()();
  else
    RegisterCloudRules();
  // Set before LoadProject, which already asks for a stop between floors.
  progress_ = progress;
  LoadProject();
  if (StopRequested()) return;

  const int n = context_.selectedFloors.length();
  // Without a selected floor the project rules do not run either.
  if (n == 0) return;
  RunRules(projectRules_, false, 0, nullptr, 1.0, results);
  for (int i = 0; i < n; ++i) {
    const int floorId = context_.selectedFloors[i];
    if (!context_.IsFloorSelected(floorId)) continue;
    // The next floor follows the project's order, not the selection's. With project floors 3, 5, 8
    // and a selection of 3 and 8, floor 3 keeps 3 and 5, and floor 8 keeps only itself. A next
    // floor opened by a rule is thus reused when its turn comes.
    std::vector<int> keep{floorId};
    int next = 0;
    if (GetNextFloorId(floorId, next)) keep.push_back(next);
    CloseFloorDatabases(keep);
    AcDbDatabase* db = OpenFloorDatabase(floorId);
    // A floor passed over still counts in n, so the fraction jumps past it.
    if (!db) continue;
    // (i + 1) / n: the last floor reports exactly 1.
    RunRules(floorRules_, true, floorId, db, static_cast<double>(i + 1) / n, results);
    if (StopRequested()) break;
  }
}
