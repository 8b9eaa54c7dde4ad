// The bill, quota and result checks: components without a bill or quota
// item (130), bars of no length or count (127, 128), results not above 0
// (129), zero bill and entity quantities (136, 137) and result units that
// are not supported (132).
//
// The findings of 127, 128, 129, 132, 136 and 137 carry the entity's
// handle; in a re-check a row is in scope when a previous finding names its
// component with that handle, so that what still holds is found again.
#include <memory>
#include <unordered_set>
#include <vector>

#include "modelcheck/datarules/CheckDataLogic.h"
#include "modelcheck/engine/CheckType.h"
#include "modelcheck/engine/CloudCheckConfig.h"
#include "platform/text/crt.h"

namespace {

// A bad row noted during a scan, with its own copy of the handle, to be turned into a finding once
// the scan is over.
struct Remembered {
  int comId;
  AcDbHandle handle;
};

}  // namespace

// The flag goes up before the read, so the table is read once even if nothing comes back. The
// reference stays good until the next Load empties the list.
const std::vector<modelcheck::ResultRow>& CCheckDataLogic::ResultRows() {
  if (!resultsRead_) {
    resultsRead_ = true;
    modelcheck::ReadResultRows(results_);
  }
  return results_;
}

// The table comes with two lists of row indexes, byComponent and byHandle, through which the
// checks walk the same rows in different orders.
const modelcheck::GraphicTable& CCheckDataLogic::GraphicRows() {
  if (!graphicsRead_) {
    graphicsRead_ = true;
    modelcheck::ReadGraphicRows(graphics_);
  }
  return graphics_;
}

void CCheckDataLogic::CollectBillComponents(AcArray<int>& withRows, AcArray<int>& withItem) {
  // Later calls append the kept lists to whatever the caller passes in.
  if (billCollected_) {
    withRows.append(billWithRows_);
    withItem.append(billWithItem_);
    return;
  }
  billCollected_ = true;
  std::vector<modelcheck::BillRow> rows;
  // On a failed read the kept lists stay empty, and later calls in this run append nothing.
  if (!modelcheck::ReadBillRows(rows)) return;
  AcArray<int> excluded;
  ReadConfigIntList(L"CheckGJNoQDDE", L"NoNeedCheckComType", excluded);
  const modelcheck::IntMembership skip(excluded, linear_);
  bool anyTaken = false;
  int lastTaken = 0;
  for (const modelcheck::BillRow& row : rows) {
    const int comId = row.comId;
    if (skip.Contains(ProjectComType(comId))) continue;
    // Rows arrive in ascending component order, so comparing with the last one taken is enough: 5,
    // 5, 7 gives 5, 7. anyTaken is needed because a first id of 0 would equal the starting value
    // of lastTaken.
    if (!anyTaken || comId != lastTaken) withRows.append(comId);
    anyTaken = true;
    lastTaken = comId;
    const int length = row.sortLength;
    // Ascending ids: a component already held is the last one appended.
    const bool held = linear_ ? withItem.contains(comId) : (!withItem.isEmpty() && withItem.last() == comId);
    // A sort length of 4 or 8 marks a real item. A component with rows of length 2, 4 and 8 enters
    // withRows once and withItem once.
    if ((length == 4 || length == 8) && !held) withItem.append(comId);
  }
  // The caller's lists are kept whole, so the first call of a run must pass empty ones; anything
  // already in them would be kept too.
  billWithRows_ = withRows;
  billWithItem_ = withItem;
}

// Walks the components that have bill rows and reports those with no real item among them. A
// component without a single bill row is not looked at here.
void CCheckDataLogic::CheckNoBillOrQuota(CheckFindingList& out) {
  AcArray<int> withRows, withItem;
  CollectBillComponents(withRows, withItem);
  const modelcheck::IntMembership hasItem(withItem, linear_);
  for (int comId : withRows) {
    if (!IsComInScope(comId, CCheckType::NoBillOrQuota) || hasItem.Contains(comId)) continue;
    ComIdErrorInfo f;
    if (!FillErrorInfo(comId, f)) continue;
    f.message.Format(L"%s未套清单或定额", f.comName);
    out.Add(f);
  }
}

// The member pointer picks the column, so length and count share one loop. Each bad bar row is
// noted separately: a component with two bars of length 0 is passed to out twice. The message
// needs exactly one %s, for the component's name.
void CCheckDataLogic::CheckBarValue(int type, int modelcheck::GraphicRow::*value, const wchar_t* message,
                                    CheckFindingList& out) {
  const modelcheck::GraphicTable& table = GraphicRows();
  std::vector<Remembered> found;
  for (int i : table.byComponent) {
    const modelcheck::GraphicRow& row = table.rows[static_cast<std::size_t>(i)];
    if (!IsComInScope(row.comId, type, row.handle)) continue;
    if (row.*value <= 0) found.push_back({row.comId, row.handle});
  }
  for (const Remembered& m : found) {
    ComIdErrorInfo f;
    if (!FillErrorInfo(m.comId, f)) continue;
    f.handle = m.handle;
    f.message.Format(message, f.comName);
    out.Add(f);
  }
}

void CCheckDataLogic::CheckBarLength(CheckFindingList& out) {
  CheckBarValue(CCheckType::BarLength, &modelcheck::GraphicRow::length, L"%s存在钢筋长度小于等于0", out);
}

void CCheckDataLogic::CheckBarCount(CheckFindingList& out) {
  CheckBarValue(CCheckType::BarCount, &modelcheck::GraphicRow::count, L"%s存在钢筋根数小于等于0", out);
}

// Sums the weights of an entity's bars and reports the entity, not its bars. Weights 2.5 and 0
// pass, since the sum is 2.5; 0 and 0 give one finding. This relies on byHandle keeping rows of
// equal handle text next to each other.
void CCheckDataLogic::CheckResultQuantity(CheckFindingList& out) {
  const modelcheck::GraphicTable& table = GraphicRows();
  const auto rowAt = [&](std::size_t k) -> const modelcheck::GraphicRow& {
    return table.rows[static_cast<std::size_t>(table.byHandle[k])];
  };
  struct Group {
    int comId;
    AcDbHandle handle;
  };
  std::vector<Group> groups;
  // The rows by handle text; each run of one text is an entity's bars.
  for (std::size_t k = 0; k < table.byHandle.size();) {
    const modelcheck::GraphicRow& first = rowAt(k);
    double sum = 0.0;
    std::size_t last = k;
    // The first row always matches itself, so k moves on by at least one and the outer loop ends.
    for (; k < table.byHandle.size() && rowAt(k).handleText == first.handleText; ++k) {
      sum += rowAt(k).weight;
      last = k;
    }
    // Rows with an empty handle text name no entity and are passed over. The component is taken
    // from the last row of the run, the handle from its first.
    if (sum <= 0.0 && !first.handleText.IsEmpty()) groups.push_back({rowAt(last).comId, first.handle});
  }
  for (const Group& g : groups) {
    const AcDbHandle& handle = g.handle;
    if (!IsComInScope(g.comId, CCheckType::ResultQuantity, handle)) continue;
    ComIdErrorInfo f;
    if (!FillErrorInfo(g.comId, f)) continue;
    f.handle = handle;
    f.message.Format(L"%s存在计算结果小于等于0", f.comName);
    out.Add(f);
  }
}

// Reports components that have a real item and a result row of the given name with a quantity of
// exactly 0; negative quantities are not reported here.
void CCheckDataLogic::CheckResultZero(int type, const wchar_t* itemName, const wchar_t* message,
                                      CheckFindingList& out) {
  AcArray<int> withRows, withItem;
  CollectBillComponents(withRows, withItem);
  const modelcheck::IntMembership hasItem(withItem, linear_);
  std::vector<Remembered> found;
  std::unordered_set<int> kept;
  for (const modelcheck::ResultRow& row : ResultRows()) {
    const int comId = row.comId;
    const AcDbHandle& handle = row.handle;
    if (!IsComInScope(comId, type, handle) || !hasItem.Contains(comId)) continue;
    if (row.itemName != itemName || row.quantity != 0.0) continue;
    // Tested last, so only a row that qualifies uses up its component. With quantities 3, 0, 0 the
    // second row is noted with its handle and the third is dropped.
    if (!kept.insert(comId).second) continue;
    found.push_back({comId, handle});
  }
  for (const Remembered& m : found) {
    ComIdErrorInfo f;
    // Setting the handle first is fine, as FillErrorInfo leaves it alone.
    f.handle = m.handle;
    if (!FillErrorInfo(m.comId, f)) continue;
    f.message.Format(message, f.comName);
    out.Add(f);
  }
}

// Differs from the entity check only in the type, the item name that rows must equal and the
// message.
void CCheckDataLogic::CheckBillQuantityZero(CheckFindingList& out) {
  CheckResultZero(CCheckType::BillQuantityZero, L"清单", L"%s清单定额工程量为0", out);
}

void CCheckDataLogic::CheckEntityQuantityZero(CheckFindingList& out) {
  CheckResultZero(CCheckType::EntityQuantityZero, L"实体", L"%s实体实物量工程量为0", out);
}

// Compares the unit of each result row in scope with the configured list. Every bad row gives its
// own finding, so one component can be reported under several handles.
void CCheckDataLogic::CheckResultUnit(CheckFindingList& out) {
  CString value;
  cloudcheck::ReadConfigValue(L"CheckQDDEUnit", L"AllSupportUnit", value);
  CStringArray units;
  cloudcheck::ParseTextList(value, units);
  std::unordered_set<CString> supported(units.begin(), units.end());
  for (const modelcheck::ResultRow& row : ResultRows()) {
    const int comId = row.comId;
    const AcDbHandle& handle = row.handle;
    if (!IsComInScope(comId, CCheckType::ResultUnit, handle)) continue;
    // The unit must equal a listed text exactly. If the list holds no units, every row in scope
    // goes on to be reported.
    if (supported.count(row.unit)) continue;
    ComIdErrorInfo f;
    f.handle = handle;
    if (!FillErrorInfo(comId, f)) continue;
    f.message.Format(L"%s实体计量项的计量单位有误", f.comName);
    out.Add(f);
  }
}
