// Components of the open project by component id, and the current floor
// (the floor whose drawing is open; the host sets it).
#pragma once
#include <atomic>
#include <memory>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

struct CComponentRecord;
class CSQLDataSet;

class CSLComponentManager {
 public:
  static CSLComponentManager* Instance();

  int GetCurFloorID() const { return curFloor_.load(); }
  void SetCurFloorID(int floorId) { curFloor_.store(floorId); }

  // 0 for an unknown component (-1 stands for an entity without one).
  int GetComType(int comId);
  // Empty for an unknown component.
  CString GetComName(int comId);
  BOOL GetFloorId(int comId, int& floorId);

  // The component's parameter rows (parmname, parmvalue, parmdisplayname,
  // parmtype, SubComType ...), owned by the caller. 1 and the set, or 0 and
  // null when no project is open; a component without parameters gives an
  // empty set.
  int GetComParmDataSet(int comId, NDataModelDataSet*& set);
  std::unique_ptr<CSQLDataSet> GetComParmDataSet(int comId);
  // The component's parameter rows become copies of the set's rows (the
  // manager keeps its own copies): 1 when saved.
  int SetComParmDataSet(int comId, const NDataModelDataSet& set);
  // The same for the section-graph parameters.
  int SetVectorParmDataSet(int comId, const NDataModelDataSet& set);

  // A read of the components that asks about each of many (the model
  // check): while one stands on the calling thread, GetComType, GetComName,
  // GetFloorId, GetComParmDataSet and CProjectComponentsOpr::
  // GetVectorParmDataSet answer from the component, parameter and section
  // tables as they were when it was taken, without a query per call.
  // Writes made meanwhile are not seen; take one only around reads.
  // Snapshots nest; CSLComponentManager_Snapshot.cpp.
  class CReadSnapshot {
   public:
    CReadSnapshot();
    ~CReadSnapshot();
    CReadSnapshot(const CReadSnapshot&) = delete;
    CReadSnapshot& operator=(const CReadSnapshot&) = delete;
    // What the snapshot standing on the calling thread read, for callers
    // that walk whole tables: its serial (a new one for every snapshot
    // taken; 0 when none stands), the component rows in the component
    // table's order and the parameter table as read (null when none stands
    // or the table could not be read).
    static unsigned long long CurrentSerial();
    static const std::vector<CComponentRecord>* Components();
    static const CSQLDataSet* ComParmsTable();
    struct Data;

   private:
    std::unique_ptr<Data> data_;
    const Data* previous_;
  };
  // ---- component tools
  // 1 when the component exists and now bears the name.
  int SetComName(int comId, const CString& name);
  // Drops what is kept of the component in memory before its type changes;
  // the stand-in keeps nothing, every question goes to the database.
  void FreeComponentMem(int comId) {}

 private:
  CSLComponentManager() = default;
  std::atomic<int> curFloor_{0};
};
