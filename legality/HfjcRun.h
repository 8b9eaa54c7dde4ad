// The runs of the two legality-check choosers, without a window: the
// findings list they fill, its conversions from the check routines'
// findings, the rebar edition's ten steps and the quantity edition's four,
// and the quantity edition's own checks.
#pragma once
#include <functional>
#include <unordered_map>

#include "legality/Check.h"
#include "legality/HFJC_ErrInfo.h"
#include "platform/collections/afxtempl.h"

class CProgressDlg_Control;

// The findings of one run, grouped by step in step order. It owns its
// records.
class HfjcFindingList {
 public:
  HfjcFindingList() = default;
  HfjcFindingList(const HfjcFindingList&) = delete;
  HfjcFindingList& operator=(const HfjcFindingList&) = delete;
  ~HfjcFindingList() { Clear(); }

  CArray<CHFJC_ErrInfo*>& Records() { return list_; }
  int Count() const { return list_.GetSize(); }
  const CHFJC_ErrInfo& At(int i) const { return *list_[i]; }
  // Deletes every record.
  void Clear();

  // One record per finding, in order: the code, ComId -1, NeedDelHandle 0,
  // the finding's text and all its entities.
  void AppendErrors(int code, ErrList& found);
  // The same; the i-th record takes comIds[i] (-1 where there is none).
  void AppendErrorsWithComIds(int code, ErrList& found, AcArray<int>& comIds);
  // When a record of rec's component is listed (whatever its code), rec's
  // first entity joins it, rec is deleted and 0 returned; otherwise rec
  // takes the code and is appended (the list owns it) and 1 returned.
  int AddErrUniqueCom(int code, CHFJC_ErrInfo* rec);

 private:
  void Push(CHFJC_ErrInfo* rec);
  CArray<CHFJC_ErrInfo*> list_;
  std::unordered_map<int, int> firstOfCom_;  // component id -> its first record
};

// Keeps the first finding of every component: a finding without entities,
// or whose first entity has no operator or no component id, is dropped; a
// component not yet in seen is kept. Every component met is appended to
// seen. Returns 1.
int FilterErrorsByCom(ErrList& out, const ErrList& in, AcArray<int>& seen);

// The rebar edition's boxes (dialog 218), true when ticked.
struct HfjcRebarBoxes {
  bool repeat = true;        // 209
  bool section = true;       // 226
  bool supports = true;      // 227
  bool topBars = true;       // 228
  bool bottomBars = true;    // 278
  bool couplingHole = true;  // 236
  bool axisFar = true;       // 237
  bool slabLayers = true;    // 229
  bool diameters = true;     // 238
  bool columnBars = true;    // 260
};

// The quantity edition's boxes (dialog 260).
struct HfjcQuantityBoxes {
  bool noItems = true;      // 457
  bool roomNoDoor = true;   // 207
  bool openingOver = true;  // 208
  bool repeat = true;       // 209
};

// Runs the ticked steps in order into list; every step's caption is set,
// ticked or not. An exception of a check leaves the findings of the steps
// before it in the list and passes on.
void RunHfjcRebarSteps(const HfjcRebarBoxes& boxes, CProgressDlg_Control& progress, HfjcFindingList& list);
void RunHfjcQuantitySteps(const HfjcQuantityBoxes& boxes, CProgressDlg_Control& progress, HfjcFindingList& list);

// Tests: called before every step with its box id (null: none).
void SetHfjcStepHookForTest(std::function<void(int box)> hook);

// The quantity edition's checks (codes 1, 3 and 4).
void CheckNoQdDe(HfjcFindingList& list);
void CheckRoomNoDoor(HfjcFindingList& list);
void CheckOpeningOverWallBeam(HfjcFindingList& list);
