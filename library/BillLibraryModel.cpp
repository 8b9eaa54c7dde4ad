/*
 * Edits a bill library by moving rows between two sets of the same structure: index_ holds the
 * chapters and the items not on show, items_ the items of the shown chapter. Item edits therefore
 * work on items_ alone, while deleting a chapter and saving must deal with both sets. Callers
 * count item rows from 0, the data sets from 1. Both sets draw their ids from nextId_, and codes
 * come from the ChapterCodes functions. Save gathers all rows in index_, renumbers and writes
 * them, then shows the chapter again.
 */
#include "library/BillLibraryModel.h"

#include <algorithm>

#include "suite/qzlibdata/access/CLibDataSave.h"
#include "suite/qzlibdata/bill/CAccessQDData_QDAttTable.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzlibdata/fields/CQDAttTable.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"

namespace library {
namespace {

using F = CQDRuleIndex_mTable::CFieldInfo;
using A = CQDAttTable::CFieldInfo;

// Equal texts count as well; DeleteChapter relies on that to remove the chapter's own row, while
// the other callers add a length test to leave it out.
bool Begins(const CString& text, const CString& prefix) {
  return text.GetLength() >= prefix.GetLength() && text.Left(prefix.GetLength()) == prefix;
}

// Moves a record into another set's shown rows, as a new row.
void MoveRecord(const NDataModelRecord& rec, NDataModelDataSet& to) {
  // The source record stays where it is, so the caller must drop it or the row exists twice.
  // Values are copied by position, which needs both sets to have the same fields in the same
  // order.
  auto copy = std::make_unique<NDataModelRecord>();
  copy->values = rec.values;
  copy->status = NRowStatus::New;
  to.GetBuffer(NDataModelDataSet::ePrimary).rows.push_back(std::move(copy));
}

}  // namespace

BillLibraryModel::BillLibraryModel(std::unique_ptr<NDataModelDataSet> index,
                                   std::unique_ptr<NDataModelDataSet> characteristics)
    : index_(std::move(index)), characteristics_(std::move(characteristics)) {
  index_->ResetFilter(1);
  characteristics_->ResetFilter(1);
  // The structure is taken from index_, as MoveRecord needs.
  items_ = index_->CloneStructure(false);
  // Ids may have gaps, so the largest one counts and not the number of rows; the append methods
  // increment before use.
  for (int r = 1; r <= index_->GetRowCount(); ++r) nextId_ = std::max(nextId_, index_->GetAsInteger(F::id, r));
}

std::unique_ptr<BillLibraryModel> BillLibraryModel::Load() {
  CAccessQDData_RuleIndex_mTable index;
  CAccessQDData_QDAttTable characteristics;
  return std::make_unique<BillLibraryModel>(index.GetDataSet(), characteristics.GetDataSet());
}

CString BillLibraryModel::StoredName(const BillText& text) { return text.number + L"  " + text.name; }

CString BillLibraryModel::NameOf(const CString& nodename, const CString& number) {
  // With number "010101", "010101  Wall" is cut to "  Wall" and trimmed to "Wall"; "0101017 Wall"
  // stays whole because a digit follows the number.
  CString name = nodename;
  // Only a name that begins with the number and a blank carries the prefix:
  // a pasted item keeps its whole name.
  if (!number.IsEmpty() && Begins(name, number) && name.GetLength() > number.GetLength() &&
      name[number.GetLength()] == L' ')
    name = name.Mid(number.GetLength());
  name.Trim();
  return name;
}

void BillLibraryModel::ReturnItems() {
  auto& rows = items_->GetBuffer(NDataModelDataSet::ePrimary).rows;
  // Rows join the end of the index, which is therefore out of code order until Save sorts it.
  for (const auto& rec : rows) MoveRecord(*rec, *index_);
  items_->Reset();
}

void BillLibraryModel::ShowChapter(const CString& code) {
  // The old chapter's items must go back first, or they would be mixed with the new ones. It also
  // lets the same chapter be shown again without losing rows.
  ReturnItems();
  // Set for short codes too: the add methods judge the shown chapter by it and refuse with the
  // matching reason.
  shown_ = code;
  if (code.GetLength() != kChapterLength) return;
  auto& rows = index_->GetBuffer(NDataModelDataSet::ePrimary).rows;
  const auto codeField = static_cast<std::size_t>(index_->FindField(F::nodeid));
  std::vector<std::unique_ptr<NDataModelRecord>> kept;
  for (auto& rec : rows) {
    const CString& c = rec->values[codeField].text;
    // The length test keeps the chapter's own row in the index: for "010101" the row "010101"
    // stays and "010101003" moves.
    if (c.GetLength() > kChapterLength && Begins(c, code)) MoveRecord(*rec, *items_);
    else kept.push_back(std::move(rec));
  }
  // The originals of the copied records are still owned by the old vector and are freed by this
  // assignment; the others were moved into kept.
  rows = std::move(kept);
  SortItems();
}

void BillLibraryModel::SortItems() {
  items_->ResetSortField();
  items_->AddSortField(F::qdid, 1);
  items_->Sort();
}

std::vector<CString> BillLibraryModel::IndexCodes(int maxLength) const {
  std::vector<CString> codes;
  for (int r = 1; r <= index_->GetRowCount(); ++r) {
    const CString c = index_->GetAsString(F::nodeid, r);
    if (maxLength == 0 || c.GetLength() <= maxLength) codes.push_back(c);
  }
  return codes;
}

std::vector<CString> BillLibraryModel::ItemCodes() const {
  std::vector<CString> codes;
  for (int r = 1; r <= items_->GetRowCount(); ++r) codes.push_back(items_->GetAsString(F::nodeid, r));
  return codes;
}

bool BillLibraryModel::HasChildChapters(const CString& code) const {
  // The limit of six characters leaves out bill items, so a chapter that holds only items has no
  // children. Descendants at a deeper level count as well as direct ones.
  for (const CString& c : IndexCodes(kChapterLength))
    if (c.GetLength() > code.GetLength() && Begins(c, code)) return true;
  return false;
}

CString BillLibraryModel::WhyNoBills(const CString& code, bool paste) const {
  // Children are tested first, so a short chapter that has some gets this message rather than the
  // one about its level. With no chapter shown the code is empty, and one of the two tests refuses
  // it.
  if (HasChildChapters(code)) return paste ? L"不能在有子章节的章节下添加清单!" : L"不能在有子章节的章节下增加清单!";
  if (code.GetLength() != kChapterLength) return paste ? L"请选择下一级章节!" : L"该级章节不能添加清单,请选择下一级!";
  return CString();
}

int BillLibraryModel::AppendItem(const CString& code, const BillText& text, bool storedName) {
  // The new row is not sorted in here; SortItems does that when called.
  const int row = items_->InsertRow(0);
  items_->SetAsInteger(F::id, row, ++nextId_);
  items_->SetAsString(F::nodeid, row, code);
  items_->SetAsString(F::qdid, row, text.number);
  items_->SetAsString(F::nodename, row, storedName ? StoredName(text) : text.name);
  items_->SetAsString(F::unit, row, text.unit);
  items_->SetAsString(F::csxm, row, text.csxm);
  return row;
}

bool BillLibraryModel::AddBill(const BillText& text) {
  if (!WhyNoBills(shown_, false).IsEmpty()) return false;
  // The shown chapter's items are all in items_, so its codes suffice. The width is 3: with 001
  // and 004 taken under "010101" the new code is "010101005".
  const NewCode code = NextCodeUnder(shown_, kItemLength - kChapterLength, ItemCodes());
  if (!code.ok()) return false;
  AppendItem(code.code, text, true);
  return true;
}

std::vector<CString> BillLibraryModel::PasteBills(const std::vector<BillText>& rows) {
  std::vector<CString> codes;
  if (!WhyNoBills(shown_, true).IsEmpty()) return codes;
  for (const BillText& t : rows) {
    // The codes are collected anew for each row, because the row just appended has taken one.
    const NewCode code = NextCodeUnder(shown_, kItemLength - kChapterLength, ItemCodes());
    // When the chapter is full the rows already pasted stay, and the shorter result tells the
    // caller how many went in.
    if (!code.ok()) break;
    AppendItem(code.code, t, false);
    codes.push_back(code.code);
  }
  return codes;
}

bool BillLibraryModel::GetBill(int row0, BillText& text) const {
  if (row0 < 0 || row0 >= items_->GetRowCount()) return false;
  const int r = row0 + 1;
  text.number = items_->GetAsString(F::qdid, r);
  text.name = NameOf(items_->GetAsString(F::nodename, r), text.number);
  text.unit = items_->GetAsString(F::unit, r);
  text.csxm = items_->GetAsString(F::csxm, r);
  return true;
}

bool BillLibraryModel::ModifyBill(int row0, const BillText& text) {
  if (row0 < 0 || row0 >= items_->GetRowCount()) return false;
  const int r = row0 + 1;
  items_->SetAsString(F::qdid, r, text.number);
  // A pasted item, stored under its plain name, gains the number prefix with its first edit. The
  // node code is left alone, so its characteristics stay attached.
  items_->SetAsString(F::nodename, r, StoredName(text));
  items_->SetAsString(F::unit, r, text.unit);
  items_->SetAsString(F::csxm, r, text.csxm);
  return true;
}

CString BillLibraryModel::ItemCode(int row0) const {
  if (row0 < 0 || row0 >= items_->GetRowCount()) return CString();
  return items_->GetAsString(F::nodeid, row0 + 1);
}

void BillLibraryModel::DeleteCharacteristicsOf(const CString& code) {
  if (code.GetLength() != kItemLength) return;
  // The set may still be filtered to another item, which would hide the rows looked for here.
  characteristics_->ResetFilter(1);
  // Going backwards keeps the numbers of the rows still to be visited valid after a deletion.
  for (int r = characteristics_->GetRowCount(); r >= 1; --r)
    if (characteristics_->GetAsString(A::qdnumber, r) == code) characteristics_->DeleteRow(r);
}

bool BillLibraryModel::DeleteBill(int row0) {
  const CString code = ItemCode(row0);
  if (code.IsEmpty()) return false;
  // Characteristics refer to the item by its node code, so they go along with it; otherwise a
  // later item given the same code would inherit them.
  DeleteCharacteristicsOf(code);
  return items_->DeleteRow(row0 + 1);
}

int BillLibraryModel::AppendIndexRow(const CString& code, const CString& name) {
  const int row = index_->InsertRow(0);
  index_->SetAsInteger(F::id, row, ++nextId_);
  index_->SetAsString(F::nodeid, row, code);
  index_->SetAsString(F::nodename, row, name);
  return row;
}

CString BillLibraryModel::WhyNoChildChapter(const CString& code) {
  return code.GetLength() >= kChapterLength ? CString(L"不能增加子章节!") : CString();
}

NewCode BillLibraryModel::AddChildChapter(const CString& parent, const CString& name) {
  // Chapter rows never leave index_, so its codes are complete whichever chapter is shown.
  NewCode code = NextBillChildCode(parent, IndexCodes(kChapterLength));
  if (code.ok() && parent == shown_ && items_->GetRowCount() > 0) {
    // A chapter with bill items gets no sub-chapters: its items would hang between levels.
    code = NewCode();
    code.error = L"已经存在清单的章节，不能增加子章节!";
  }
  if (code.ok()) AppendIndexRow(code.code, name);
  return code;
}

NewCode BillLibraryModel::AddTopChapter(const CString& name) {
  NewCode code = NextTopChapterCode(IndexCodes(kChapterLength));
  if (code.ok()) AppendIndexRow(code.code, name);
  return code;
}

bool BillLibraryModel::DeleteChapter(const CString& code, CString& message) {
  if (HasChildChapters(code)) {
    message = L"有子章节不能被删除!";
    return false;
  }
  // Items of the chapter are in items_ while it is shown and in index_ otherwise, so both sets are
  // searched.
  for (NDataModelDataSet* set : {index_.get(), items_.get()}) {
    for (int r = set->GetRowCount(); r >= 1; --r) {
      const CString c = set->GetAsString(F::nodeid, r);
      if (!Begins(c, code)) continue;
      // Does nothing for the chapter's own row, whose code is shorter than an item's.
      DeleteCharacteristicsOf(c);
      set->DeleteRow(r);
    }
  }
  if (Begins(shown_, code)) {
    items_->Reset();
    // Without this AddBill would go on creating items under a chapter that is gone.
    shown_.Empty();
  }
  return true;
}

void BillLibraryModel::ShowCharacteristics(const CString& itemCode) {
  characteristics_->ResetFilter(1);
  characteristics_->SetFilter(A::qdnumber, L"=", itemCode);
  characteristics_->DoFilter();
}

void BillLibraryModel::CharacteristicsEdited(bool ok) {
  if (!ok)
    for (int r = characteristics_->GetRowCount(); r >= 1; --r)
      if (characteristics_->GetAsInteger(A::id, r) == -1) characteristics_->DeleteRow(r);
  characteristics_->ResetFilter(1);
}

bool BillLibraryModel::Save(CString& error) {
  const CString shown = shown_;
  // Must precede the sort and the write, or the shown chapter's items would be missing from the
  // saved index.
  ReturnItems();
  characteristics_->ResetFilter(1);
  index_->ResetFilter(1);
  index_->ResetSortField();
  index_->AddSortField(F::nodeid, 1);
  index_->Sort();
  // After the sort a chapter precedes its items, so "01", "0101", "010101", "010101001" get the
  // ids 1 to 4.
  for (int r = 1; r <= index_->GetRowCount(); ++r) index_->SetAsInteger(F::id, r, r);
  // The counter never falls, so ids given later may leave a gap but do not meet one just assigned.
  nextId_ = std::max(nextId_, index_->GetRowCount());
  const bool saved = CLibDataSave::SaveBillLibrary(*index_, *characteristics_, error) != FALSE;
  // Done after a failed save too, so that the grid gets its rows back.
  ShowChapter(shown);
  return saved;
}

}  // namespace library
