// The storey table: the storeys each floor of the project stands for, in
// the order of the sorted floor table, with each storey's height.
//
// A floor whose name is "a~b" (whole numbers a < b, "～" also read) stands
// for the storeys a to b, a standard floor drawn once; any other floor for
// one storey, numbered by its show id. A storey's next storey is the one
// after it in that order (which may be a storey of the same floor); its
// height is its floor's storey height ("cg", mm). Storey numbers identify
// storeys; when two floors claim one number, the first keeps it.
#pragma once
#include <vector>

#include "platform/collections/afxtempl.h"
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

class CFloorCC {
 public:
  CFloorCC() = default;
  virtual ~CFloorCC() = default;

  // Empties the table.
  virtual void Reset();
  // Fills the table from the floors in project order (rows from 1, fields
  // "id", "showid", "lcmc", "cg"); what it held before is dropped. TRUE
  // when the set is given.
  BOOL Init(const NDataModelDataSet* sortedFloors);

  // The storeys of a floor, in order; FALSE (and none) for an unknown floor.
  BOOL GetCC(int floorId, CArray<int>& storeys) const;
  // TRUE and the storey after storey; FALSE for the last storey or one that
  // is not in the table.
  BOOL GetCCNext(int storey, int& next) const;
  BOOL GetFloorId(int storey, int& floorId) const;
  // TRUE and the storey height, mm; FALSE for an unknown storey or one whose
  // floor gives no height above 0.
  BOOL GetCcCg(int storey, double& height) const;

  // "a~b" as two storey numbers: TRUE for a well-formed range with a < b.
  static BOOL ParseStoreyRange(const CString& name, int& first, int& last);

 private:
  struct Storey {
    int number;
    int floorId;
    double height;
  };
  int IndexOf(int storey) const;
  std::vector<Storey> storeys_;
};
