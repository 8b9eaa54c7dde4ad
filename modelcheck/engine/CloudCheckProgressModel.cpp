/*
 * Turns the reports of the running checks into whole points, a bar position and list rows, with
 * one mutex over all of them. TakeWeights gives each selected type a weight and a zero point
 * entry, Report moves the points, and the range, position and percentage are summed afresh on each
 * request. The methods ending in Locked expect the caller to hold the mutex. It is not recursive,
 * so code that holds it must not call the public getters.
 */
#include "modelcheck/engine/CloudCheckProgressModel.h"

#include <cmath>

namespace {

// Rounding noise of weight x fraction (0.29 x 100 = 28.999...) must not
// cost a point: a whole product is never off by more than this.
constexpr double kPointEpsilon = 1e-9;

}  // namespace

CCloudCheckProgressModel::CCloudCheckProgressModel(const NDataModelDataSet* moduleSet,
                                                   const AcArray<int>& checkTypes) {
  // Names are taken for unselected types too, so a report from one of them still gets a named row.
  if (moduleSet)
    for (int r = 1; r <= moduleSet->GetRowCount(); ++r)
      names_.SetAt(moduleSet->GetAsInteger(L"id", r), moduleSet->GetAsString(L"name", r));
  TakeWeights(moduleSet, checkTypes);
}

// Takes no lock itself: ResetForRun calls it with the mutex held, and in the constructor no other
// thread can know the object yet.
void CCloudCheckProgressModel::TakeWeights(const NDataModelDataSet* moduleSet, const AcArray<int>& checkTypes) {
  if (!moduleSet) return;
  for (int r = 1; r <= moduleSet->GetRowCount(); ++r) {
    const int id = moduleSet->GetAsInteger(L"id", r);
    if (!checkTypes.contains(id)) continue;
    weights_.Add(id, moduleSet->GetAsInteger(L"progress", r));
    points_.Add(id, 0);
  }
}

void CCloudCheckProgressModel::ResetForRun(const NDataModelDataSet* moduleSet, const AcArray<int>& checkTypes) {
  std::lock_guard lock(mutex_);
  texts_.RemoveAll();
  weights_.RemoveAll();
  points_.RemoveAll();
  rows_.clear();
  TakeWeights(moduleSet, checkTypes);
  stop_.store(0);
}

void CCloudCheckProgressModel::UpdateProgress(int checkType, const CString& text, double fraction) {
  Report(checkType, text, fraction);
}

CCloudCheckProgressModel::Change CCloudCheckProgressModel::Report(int checkType, const CString& text,
                                                                  double fraction) {
  std::lock_guard lock(mutex_);
  texts_.SetAt(checkType, text);
  // A type outside the selection has no point entry, so its report leaves the bar alone but still
  // stores the text and gets a row.
  for (int i = 0; i < points_.GetSize(); ++i) {
    if (points_.GetKeyAt(i) != checkType) continue;
    int weight = 0;
    weights_.Lookup(checkType, weight);
    // The points are replaced, not added to, so a report must give the whole share done so far.
    // Weight 7 at 0.5 gives 3 points, at 1.0 it gives 7. The fraction is not clamped here.
    points_.SetValueAt(i, static_cast<int>(std::floor(weight * fraction + kPointEpsilon)));
  }
  Change change;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].checkType == checkType) {
      rows_[i].text = text;
      // Rows are only appended until ResetForRun empties them, so an index handed out stays valid
      // for the rest of the run.
      change.row = static_cast<int>(i);
      return change;
    }
  Row row;
  row.checkType = checkType;
  row.number = static_cast<int>(rows_.size()) + 1;
  names_.Lookup(checkType, row.name);
  row.text = text;
  rows_.push_back(row);
  change.row = static_cast<int>(rows_.size()) - 1;
  change.added = true;
  return change;
}

int CCloudCheckProgressModel::RangeUpperLocked() const {
  int sum = 0;
  for (int i = 0; i < weights_.GetSize(); ++i) sum += weights_.GetValueAt(i);
  // The extra 1 keeps the range above zero when there are no weights, and keeps the end of the bar
  // out of reach of the points.
  return sum + 1;
}

int CCloudCheckProgressModel::PositionLocked() const {
  int sum = 0;
  for (int i = 0; i < points_.GetSize(); ++i) sum += points_.GetValueAt(i);
  return sum;
}

int CCloudCheckProgressModel::RangeUpper() const {
  std::lock_guard lock(mutex_);
  return RangeUpperLocked();
}

int CCloudCheckProgressModel::Position() const {
  std::lock_guard lock(mutex_);
  return PositionLocked();
}

CString CCloudCheckProgressModel::PercentText() const {
  std::lock_guard lock(mutex_);
  // With weights 60 and 40 both finished, the position is 100 and the upper range 101, so 101 x
  // 100 / 102 gives 99. The product is formed in long long so that large weights do not overflow
  // it. Both sums are read under one lock and so belong to the same state.
  const long long percent = (static_cast<long long>(PositionLocked()) + 1) * 100 / (RangeUpperLocked() + 1);
  CString text;
  text.Format(L"%d%%", static_cast<int>(percent));
  return text;
}

std::vector<CCloudCheckProgressModel::Row> CCloudCheckProgressModel::Rows() const {
  std::lock_guard lock(mutex_);
  // A copy, so the caller can walk the rows without the lock while reports go on.
  return rows_;
}

CString CCloudCheckProgressModel::NameOf(int checkType) const {
  std::lock_guard lock(mutex_);
  CString name;
  names_.Lookup(checkType, name);
  return name;
}

CString CCloudCheckProgressModel::TextOf(int checkType) const {
  std::lock_guard lock(mutex_);
  CString text;
  texts_.Lookup(checkType, text);
  return text;
}

int CCloudCheckProgressModel::PointsOf(int checkType) const {
  std::lock_guard lock(mutex_);
  int points = 0;
  points_.Lookup(checkType, points);
  return points;
}

int CCloudCheckProgressModel::WeightOf(int checkType) const {
  std::lock_guard lock(mutex_);
  int weight = 0;
  weights_.Lookup(checkType, weight);
  return weight;
}
