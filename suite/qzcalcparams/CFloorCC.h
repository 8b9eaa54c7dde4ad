// The storey table: the storeys each floor of the project stands for, in
// the order of the sorted floor table, with each storey's height.
//
// A floor whose name is a range of storeys, "3~5" (also "3～5", or "3-5"
// between two positive numbers), is a standard floor drawn once and
// repeated for each storey of the range; any other floor is one storey,
// numbered by its show id. A storey's next storey is the one after it in
// that order (which may be a storey of the same floor); its height is its
// floor's storey height ("cg", mm). Storey numbers identify storeys; when
// two floors claim one number, the first keeps it.
#pragma once
#include <utility>
#include <vector>

#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

class CFloorCC {
 public:
  CFloorCC() = default;
  // The table of the project's sorted floor set (fields "id", "showid",
  // "lcmc", "cg").
  explicit CFloorCC(const NDataModelDataSet* floors);
  virtual ~CFloorCC() = default;

  // Empties the table.
  virtual void Reset();
  // Fills the table from the floors in project order (rows from 1); what it
  // held before is dropped. TRUE when the set is given.
  BOOL Init(const NDataModelDataSet* sortedFloors);

  // TRUE and the number of storeys of a floor of the set.
  BOOL GetCC(int floorId, int& storeys) const;
  // The storeys of a floor, in order; FALSE (and none) for an unknown floor.
  BOOL GetCC(int floorId, CArray<int>& storeys) const;
  // TRUE and the storey after storey; FALSE for the last storey or one that
  // is not in the table.
  BOOL GetCCNext(int storey, int& next) const;
  BOOL GetFloorId(int storey, int& floorId) const;
  // TRUE and the storey height, mm; FALSE for an unknown storey or one whose
  // floor gives no height above 0.
  BOOL GetCcCg(int storey, double& height) const;

  // The storeys a floor name stands for (1 for a name that is no range).
  static int StoreysOfName(const CString& name);
  // A name's range of storeys: TRUE and its first and last storey for a
  // range of positive numbers, first <= last.
  static BOOL ParseStoreyRange(const CString& name, int& first, int& last);

 private:
  struct Storey {
    int number;
    int floorId;
    double height;
  };
  int IndexOf(int storey) const;
  std::vector<Storey> storeys_;
  std::vector<std::pair<int, int>> counts_;  // floor id, storeys its name stands for
};
