/*
 * Keeps chapters and rations as two in-memory sets and edits them row by row until Save hands both
 * to the library. Load fetches the sets and an id floor, and the constructor derives the code
 * lengths and the last used ration id from them. ShowChapter narrows the ration set to one chapter
 * and records it in shown_; the row-based ration methods then count within that narrowed set. Work
 * that needs all rations lifts the filter first and shows the chapter again afterwards.
 */
#include "library/QuotaLibraryModel.h"

#include <algorithm>

#include "suite/qzlibdata/access/CLibDataSave.h"
#include "suite/qzlibdata/fields/CDEChapterTable.h"
#include "suite/qzlibdata/fields/CDERationTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_ChapterTable.h"
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"

namespace library {
namespace {

using C = CDEChapterTable::CFieldInfo;
using R = CDERationTable::CFieldInfo;

// Data set rows count from 1. Values 3, 7, 5 give 7; an empty set gives 0, as does one with no
// value above 0.
int LargestInt(NDataModelDataSet& set, const wchar_t* field) {
  int top = 0;
  for (int r = 1; r <= set.GetRowCount(); ++r) top = std::max(top, set.GetAsInteger(field, r));
  return top;
}

}  // namespace

QuotaLibraryModel::QuotaLibraryModel(std::unique_ptr<NDataModelDataSet> chapters,
                                     std::unique_ptr<NDataModelDataSet> rations, int idFloor)
    : chapters_(std::move(chapters)), rations_(std::move(rations)) {
  // Filters come off before the scans below, since a hidden ration's id would be missed and could
  // be handed out again.
  chapters_->ResetFilter(1);
  rations_->ResetFilter(1);
  lengths_ = CodeLengthList(ChapterCodes());
  // With a floor of 120 and a largest library id of 95, nextId_ becomes 120 and the first ration
  // added gets 121.
  nextId_ = std::max(idFloor, LargestInt(*rations_, R::id));
}

std::unique_ptr<QuotaLibraryModel> QuotaLibraryModel::Load() {
  CAccessDEData_ChapterTable chapters;
  CAccessDEData_RationTable rations;
  int floor = 0;
  {
    CAccessProject_EditOtherItemTable items;
    // Without a project there is nothing that points at rations.
    if (auto rows = items.GetDataSet()) floor = LargestInt(*rows, CProject_EditOtherItemTable::CFieldInfo::rationrow);
  }
  return std::make_unique<QuotaLibraryModel>(chapters.GetDataSet(), rations.GetDataSet(), floor);
}

// Read afresh from the set on each call, so chapters added or deleted since the last call are
// accounted for.
std::vector<CString> QuotaLibraryModel::ChapterCodes() const {
  std::vector<CString> codes;
  for (int r = 1; r <= chapters_->GetRowCount(); ++r) codes.push_back(chapters_->GetAsString(C::chapter, r));
  return codes;
}

// Matches the chapter code exactly, so rations of sub-chapters stay hidden. Row numbers held from
// before the call no longer fit, because the set is filtered and sorted anew.
void QuotaLibraryModel::ShowChapter(const CString& code) {
  shown_ = code;
  rations_->ResetFilter(1);
  rations_->SetFilter(R::chapter, L"=", code);
  rations_->DoFilter();
  rations_->ResetSortField();
  rations_->AddSortField(R::extendflag, 1);
  rations_->Sort();
}

// A longer code that starts with this one counts, at any depth: "01" has a child in "0102" and in
// "010203", but not in "01" itself.
bool QuotaLibraryModel::HasChildChapters(const CString& code) const {
  for (const CString& c : ChapterCodes())
    if (c.GetLength() > code.GetLength() && c.Left(code.GetLength()) == code) return true;
  return false;
}

// For the chapter on show the filtered row count is the answer. Otherwise both buffers are
// searched, since rations of other chapters sit among the filtered-out rows.
bool QuotaLibraryModel::ChapterHasRations(const CString& code) {
  // The shown rows and the hidden ones.
  if (code == shown_ && !shown_.IsEmpty()) return rations_->GetRowCount() > 0;
  const int field = rations_->FindField(R::chapter);
  for (auto flag : {NDataModelDataSet::ePrimary, NDataModelDataSet::eFilter})
    for (const auto& rec : rations_->GetBuffer(flag).rows)
      if (rec->values[static_cast<std::size_t>(field)].text == code) return true;
  return false;
}

CString QuotaLibraryModel::WhyNoRations(const CString& code) const {
  if (HasChildChapters(code)) return L"不能在有子章节的，章节下增加定额!";
  return CString();
}

// The id is raised before it is stored, so nextId_ stays the largest id handed out. Whether the
// chapter may take rations is not tested here or in the two callers; WhyNoRations answers that
// beforehand.
int QuotaLibraryModel::AppendRation(const CString& chapter, const RationText& text) {
  const int row = rations_->InsertRow(0);
  rations_->SetAsInteger(R::id, row, ++nextId_);
  rations_->SetAsString(R::denumber, row, text.number);
  rations_->SetAsString(R::subname, row, text.name);
  rations_->SetAsString(R::unit, row, text.unit);
  rations_->SetAsString(R::chapter, row, chapter);
  rations_->SetAsInteger(R::extendflag, row, 0);
  return nextId_;
}

// The chapter is shown first so that the new row joins the set filtered to it. The result is the
// ration's id, not its row.
int QuotaLibraryModel::AddRation(const CString& chapter, const RationText& text) {
  if (chapter != shown_) ShowChapter(chapter);
  return AppendRation(chapter, text);
}

// Ids come back in the order of rows. An empty list still switches the shown chapter.
std::vector<int> QuotaLibraryModel::PasteRations(const CString& chapter, const std::vector<RationText>& rows) {
  if (chapter != shown_) ShowChapter(chapter);
  std::vector<int> ids;
  for (const RationText& t : rows) ids.push_back(AppendRation(chapter, t));
  return ids;
}

// Callers count from 0 and the set from 1: with three rows shown, 0 to 2 are accepted and read
// rows 1 to 3. On false, text is left as it was.
bool QuotaLibraryModel::GetRation(int row0, RationText& text) const {
  if (row0 < 0 || row0 >= rations_->GetRowCount()) return false;
  text = {rations_->GetAsString(R::denumber, row0 + 1), rations_->GetAsString(R::subname, row0 + 1),
          rations_->GetAsString(R::unit, row0 + 1)};
  return true;
}

// Only the three texts change; the ration keeps its id, chapter and extendflag.
bool QuotaLibraryModel::ModifyRation(int row0, const RationText& text) {
  if (row0 < 0 || row0 >= rations_->GetRowCount()) return false;
  rations_->SetAsString(R::denumber, row0 + 1, text.number);
  rations_->SetAsString(R::subname, row0 + 1, text.name);
  rations_->SetAsString(R::unit, row0 + 1, text.unit);
  return true;
}

// nextId_ is not lowered, which keeps the deleted id from being reused.
bool QuotaLibraryModel::DeleteRation(int row0) {
  if (row0 < 0 || row0 >= rations_->GetRowCount()) return false;
  return rations_->DeleteRow(row0 + 1);
}

void QuotaLibraryModel::AppendChapter(const CString& code, const CString& name) {
  // Taken before the insert, so the new row plays no part in it: a largest px of 14 gives 15, an
  // empty set gives 1.
  const int px = LargestInt(*chapters_, C::px) + 1;
  const int row = chapters_->InsertRow(0);
  chapters_->SetAsInteger(C::px, row, px);
  chapters_->SetAsString(C::chapter, row, code);
  chapters_->SetAsString(C::chaptername, row, name);
  // Sorting by code moves the new row to its place, so row must not be used after this.
  chapters_->ResetSortField();
  chapters_->AddSortField(C::chapter, 1);
  chapters_->Sort();
}

// The counterpart of WhyNoRations: between them, rations are meant to sit only in chapters without
// children.
CString QuotaLibraryModel::WhyNoChildChapter(const CString& code) {
  return ChapterHasRations(code) ? CString(L"已经存在定额的章节，不能增加子章节!") : CString();
}

NewCode QuotaLibraryModel::AddChildChapter(const CString& parent, const CString& name) {
  const CString why = WhyNoChildChapter(parent);
  if (!why.IsEmpty()) {
    NewCode refused;
    refused.error = why;
    return refused;
  }
  // The next code depends on the codes in the set now and on lengths_. If none can be given,
  // nothing is added and the error goes back in code.
  NewCode code = NextQuotaChildCode(parent, ChapterCodes(), lengths_);
  if (code.ok()) AppendChapter(code.code, name);
  return code;
}

NewCode QuotaLibraryModel::AddTopChapter(const CString& name) {
  NewCode code = NextTopChapterCode(ChapterCodes());
  if (code.ok()) {
    AppendChapter(code.code, name);
    // Top codes are two characters long, so that length must be known to later child codes:
    // lengths 4, 6 become 2, 4, 6.
    if (std::find(lengths_.begin(), lengths_.end(), 2) == lengths_.end()) lengths_.insert(lengths_.begin(), 2);
  }
  return code;
}

bool QuotaLibraryModel::DeleteChapter(const CString& code, CString& message) {
  if (HasChildChapters(code)) {
    message = L"有子章节不能被删除!";
    return false;
  }
  // Runs from the last row down, because a deletion moves later rows up: after row 3 goes, the old
  // row 4 has already been visited.
  for (int r = chapters_->GetRowCount(); r >= 1; --r)
    if (chapters_->GetAsString(C::chapter, r) == code) chapters_->DeleteRow(r);
  // Every ration of the chapter, whichever chapter the grid shows.
  const CString shown = shown_;
  // Without this only the shown chapter's rows would be searched, and rations of another deleted
  // chapter would stay behind.
  rations_->ResetFilter(1);
  for (int r = rations_->GetRowCount(); r >= 1; --r)
    if (rations_->GetAsString(R::chapter, r) == code) rations_->DeleteRow(r);
  if (!shown.IsEmpty()) ShowChapter(shown);
  else shown_.Empty();
  return true;
}

bool QuotaLibraryModel::Save(CString& error) {
  const CString shown = shown_;
  // The filter is lifted so that the whole ration set is passed on. The shown chapter is filtered
  // again whether or not saving succeeded.
  rations_->ResetFilter(1);
  const bool saved = CLibDataSave::SaveQuotaLibrary(*chapters_, *rations_, error) != FALSE;
  if (!shown.IsEmpty()) ShowChapter(shown);
  return saved;
}

}  // namespace library
