// The quota library as the quota library editor edits it: the chapter set
// and the ration set, both whole in memory, with the ration set filtered to
// the chapter shown. Nothing reaches the library before Save, which writes
// both tables in one transaction.
//
// Ration ids are handed out past every id the editor has seen: the rations
// of the library, those deleted in this session, and the largest id that
// other items still point at (idFloor), so a deleted ration's id is never
// given to another ration.
#pragma once
#include <memory>
#include <vector>

#include "library/ChapterCodes.h"
#include "library/ChapterLibrary.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace library {

struct RationText {
  CString number;
  CString name;
  CString unit;
};

class QuotaLibraryModel : public ChapterLibrary {
 public:
  QuotaLibraryModel(std::unique_ptr<NDataModelDataSet> chapters, std::unique_ptr<NDataModelDataSet> rations,
                    int idFloor);
  // The library's tables, and the largest ration id the project's other
  // items point at.
  static std::unique_ptr<QuotaLibraryModel> Load();

  NDataModelDataSet& Chapters() { return *chapters_; }
  NDataModelDataSet& Rations() { return *rations_; }
  NDataModelDataSet& ChapterSet() override { return Chapters(); }
  NDataModelDataSet& ItemSet() override { return Rations(); }

  // Filters the ration set to the chapter, sorted by extendflag.
  void ShowChapter(const CString& code) override;
  const CString& ShownChapter() const { return shown_; }

  bool HasChildChapters(const CString& code) const;
  bool ChapterHasRations(const CString& code);
  // A chapter with rations gets no sub-chapters.
  CString WhyNoChildChapter(const CString& code) override;
  // The largest ration id in use or once used (0 for none).
  int MaxRationId() const { return nextId_; }
  std::vector<int> ChapterCodeLengths() const { return lengths_; }

  // Why rations cannot be added to the chapter; "" when they can.
  CString WhyNoRations(const CString& code) const;
  CString WhyNoItems(const CString& code, bool /*paste*/) const override { return WhyNoRations(code); }
  // Appends a ration to the chapter; its id.
  int AddRation(const CString& chapter, const RationText& text);
  std::vector<int> PasteRations(const CString& chapter, const std::vector<RationText>& rows);
  // Rows of the shown set, from 0; false for no such row.
  bool GetRation(int row0, RationText& text) const;
  bool ModifyRation(int row0, const RationText& text);
  bool DeleteRation(int row0);

  // A new chapter named name: refused with a message (code empty).
  NewCode AddChildChapter(const CString& parent, const CString& name) override;
  NewCode AddTopChapter(const CString& name) override;
  // Deletes the chapter and its rations; false with a message when it has sub-chapters.
  bool DeleteChapter(const CString& code, CString& message) override;

  // Writes both tables; false with the reason and the library unchanged.
  bool Save(CString& error) override;

 private:
  std::vector<CString> ChapterCodes() const;
  void AppendChapter(const CString& code, const CString& name);
  int AppendRation(const CString& chapter, const RationText& text);

  std::unique_ptr<NDataModelDataSet> chapters_;
  std::unique_ptr<NDataModelDataSet> rations_;
  std::vector<int> lengths_;
  CString shown_;
  int nextId_ = 0;  // the largest id handed out or seen
};

}  // namespace library
