// The engine of the model check: for one run it registers the rule objects,
// loads what they need from the project, copies every floor's drawing into
// the project's "cloudcheck" folder, runs the project rules once and the
// floor rules once per selected floor on that floor's copy, stamps and
// merges their findings into the results map, reports to the progress
// window and stops when the user asks it to.
//
// Ownership: the engine owns the rule objects (a replaced rule is
// destroyed at once) and every floor database that the drawing control
// handed it as its own; it never deletes a database the control keeps (an
// open document's) nor the host's working database. The end of a run
// (rules destroyed, databases closed, component table dropped) also runs
// when a rule throws.
#pragma once
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "modelcheck/engine/CheckAttr.h"
#include "modelcheck/engine/CheckContext.h"
#include "modelcheck/engine/CheckResultMap.h"
#include "modelcheck/engine/CloudCheckProgress.h"
#include "platform/acad/db/database.h"
#include "platform/collections/acarray.h"
#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qzshared/collections/CMapA2BArray.h"

class CCheckRegistry {
 public:
  static CCheckRegistry* Instance();
  ~CCheckRegistry();
  CCheckRegistry(const CCheckRegistry&) = delete;
  CCheckRegistry& operator=(const CCheckRegistry&) = delete;

  // One run. progress may be null: nothing is reported and the run cannot
  // be stopped.
  void Run(ICloudCheckProgress* progress, CCheckResultMap& results);
  // Non-zero: the next runs check again only what previous names (a copy
  // sharing its lists); zero empties the previous findings.
  void SetRecheckResults(int recheck, const CCheckResultMap& previous);
  // TRUE and the floor after floorId in the project's floor order; FALSE
  // (next untouched) for the last floor and for a floor not in the project.
  BOOL GetNextFloorId(int floorId, int& next) const;
  // The drawing copy of a floor made in this run: the one opened already,
  // else read now and kept open until the engine prunes it. Null for a
  // floor without drawing, whose copy failed in this run, or whose copy
  // cannot be read (nothing is kept then).
  AcDbDatabase* OpenFloorDatabase(int floorId);

  // Put (type, rule) into the map: a rule already held for type is destroyed
  // and replaced, else the pair is appended. The map owns the rule. 1.
  int RegisterFloorRule(int type, CheckEntAttr::CCheckAttr* rule);
  int RegisterProjectRule(int type, CheckEntAttr::CCheckAttr* rule);
  // The types of the two maps, in their run order.
  std::vector<int> FloorRuleTypes() const;
  std::vector<int> ProjectRuleTypes() const;

  CCheckContext& Context() { return context_; }
  const CCheckContext& Context() const { return context_; }
  // The project's "cloudcheck" folder and a floor's copy in it.
  static CString CopyFolder();
  CString CopyPathOf(int floorId) const;
  // The floors whose drawing was copied in the last run (floor order).
  std::vector<int> CopiedFloors() const;
  // The floor databases open now (after a run: none).
  int OpenDatabaseCount() const { return static_cast<int>(openDbs_.size()); }

  // What registers the rules at the start of a run: RegisterCloudRules
  // unless a test sets its own (an empty function restores it).
  static void SetRuleRegistrar(std::function<void()> registrar);

 private:
  friend void DestroyCheckRegistry();
  CCheckRegistry() = default;

  struct RuleEntry {
    int type;
    std::unique_ptr<CheckEntAttr::CCheckAttr> rule;
  };
  struct OpenDb {
    int floorId;
    AcDbDatabase* db;
    bool owned;  // the drawing control handed it over: the engine deletes it
  };

  static int Register(std::vector<RuleEntry>& map, int type, CheckEntAttr::CCheckAttr* rule);
  void LoadProject();
  void MakeCopies();
  void CollectDrawingComponents();
  void FillLookups();
  // Runs one map; true when the stop flag ended it.
  bool RunRules(std::vector<RuleEntry>& map, bool floorMap, int floorId, AcDbDatabase* db, double fraction,
                CCheckResultMap& results);
  bool StopRequested() const;
  // Closes every open floor database whose floor is not in keep.
  void CloseFloorDatabases(const std::vector<int>& keep);
  void EndOfRun();

  ICloudCheckProgress* progress_ = nullptr;
  CCheckContext context_;
  std::vector<RuleEntry> projectRules_;
  std::vector<RuleEntry> floorRules_;
  AcArray<int> floorOrder_;
  CMapA2BArray<int, CString> floorDrawings_;
  std::unordered_set<int> copied_;
  std::vector<OpenDb> openDbs_;
};

// Destroys the engine (if any); the next Instance creates a new one.
void DestroyCheckRegistry();
