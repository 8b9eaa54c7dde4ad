// The progress window's model: rule names, the weight of each selected check
// type, the points each has reached, the bar's range and position, the
// percentage label and one list row per reporting type, and the stop flag.
// Window-free; the dialog (CDlgCloudCheckProgress) shows it.
//
// Threads: every operation may be called from any thread; the state is
// guarded by one lock and the stop flag is atomic.
#pragma once
#include <atomic>
#include <mutex>
#include <vector>

#include "modelcheck/engine/CloudCheckProgress.h"
#include "platform/collections/acarray.h"
#include "suite/qzshared/collections/CMapA2BArray.h"
#include "suite/qztables/NDataModelDataSet.h"

class CCloudCheckProgressModel : public ICloudCheckProgress {
 public:
  struct Row {
    int checkType = 0;  // the row's item data
    int number = 0;     // column 0: its place, from 1
    CString name;       // column 1: the rule's name
    CString text;       // column 2: the latest text
  };
  // What one report changed, for the window: the row, and whether it is new.
  struct Change {
    int row = -1;  // index into Rows()
    bool added = false;
  };

  // Names of every row of the module set ("id", "name"); weights ("progress")
  // and zero points for the rows whose id is among checkTypes, in the set's
  // row order. A null set gives no names and no weights.
  CCloudCheckProgressModel(const NDataModelDataSet* moduleSet, const AcArray<int>& checkTypes);

  // Before a run: texts, weights, points and rows emptied, weights and points
  // taken again as the constructor does (the names stay), stop cleared.
  void ResetForRun(const NDataModelDataSet* moduleSet, const AcArray<int>& checkTypes);

  // Stores the text, moves the type's points to the whole part of weight x
  // fraction, and finds or appends the type's row.
  void UpdateProgress(int checkType, const CString& text, double fraction) override;
  Change Report(int checkType, const CString& text, double fraction);

  bool IsStopRequested() const override { return stop_.load() != 0; }
  void ClearStop() override { stop_.store(0); }
  // The stop button.
  void RequestStop() { stop_.store(1); }

  // The bar: 0 .. sum of the weights + 1, at the sum of the points.
  int RangeUpper() const;
  int Position() const;
  // int((position + 1) x 100 / (range upper + 1)) and "%": below 100 even
  // when every check is done.
  CString PercentText() const;
  std::vector<Row> Rows() const;
  CString NameOf(int checkType) const;
  CString TextOf(int checkType) const;
  int PointsOf(int checkType) const;
  int WeightOf(int checkType) const;

 private:
  void TakeWeights(const NDataModelDataSet* moduleSet, const AcArray<int>& checkTypes);
  int RangeUpperLocked() const;
  int PositionLocked() const;

  mutable std::mutex mutex_;
  std::atomic<int> stop_{0};
  CMapA2BArray<int, CString> names_;
  CMapA2BArray<int, CString> texts_;
  CMapA2BArray<int, int> weights_;
  CMapA2BArray<int, int> points_;
  std::vector<Row> rows_;
};
