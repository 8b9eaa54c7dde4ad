// The bill library as the bill library editor edits it: the bill index (a
// tree of chapters with codes of 2, 4 and 6 characters, bill items of 9
// under the 6-character chapters) and the item characteristics. While a
// 6-character chapter is shown its bill items live in the item set (the
// grid's rows) and not in the index; they go back when another chapter is
// shown and before a save. Save writes the index and the characteristics in
// one transaction.
//
// New codes are one past the largest in use under the chapter; new ids are
// one past the largest in use, and the save numbers the index afresh in
// code order (the tree's order), so ids never repeat.
#pragma once
#include <memory>
#include <vector>

#include "library/ChapterCodes.h"
#include "library/ChapterLibrary.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace library {

struct BillText {
  CString number;
  CString name;
  CString unit;
  CString csxm;
};

class BillLibraryModel : public ChapterLibrary {
 public:
  static constexpr int kChapterLength = 6;
  static constexpr int kItemLength = 9;

  BillLibraryModel(std::unique_ptr<NDataModelDataSet> index, std::unique_ptr<NDataModelDataSet> characteristics);
  static std::unique_ptr<BillLibraryModel> Load();

  NDataModelDataSet& Index() { return *index_; }
  NDataModelDataSet& Items() { return *items_; }
  NDataModelDataSet& Characteristics() { return *characteristics_; }
  NDataModelDataSet& ChapterSet() override { return Index(); }
  NDataModelDataSet& ItemSet() override { return Items(); }

  // Shows a chapter: its bill items move into the item set, sorted by bill
  // number; a chapter shorter than six characters shows none.
  void ShowChapter(const CString& code) override;
  const CString& ShownChapter() const { return shown_; }
  // Puts the item set's rows back into the index; the item set is then empty.
  void ReturnItems();

  bool HasChildChapters(const CString& code) const;
  // Why bill items cannot be added (paste: the paste's texts); "" when they can.
  CString WhyNoBills(const CString& code, bool paste) const;
  CString WhyNoItems(const CString& code, bool paste) const override { return WhyNoBills(code, paste); }
  // Only chapters shorter than six characters get sub-chapters.
  CString WhyNoChildChapter(const CString& code) override;

  bool AddBill(const BillText& text);
  std::vector<CString> PasteBills(const std::vector<BillText>& rows);
  // The item of row row0 of the item set; its name without the number prefix.
  bool GetBill(int row0, BillText& text) const;
  bool ModifyBill(int row0, const BillText& text);
  bool DeleteBill(int row0);
  void SortItems();
  CString ItemCode(int row0) const;

  NewCode AddChildChapter(const CString& parent, const CString& name) override;
  NewCode AddTopChapter(const CString& name) override;
  bool DeleteChapter(const CString& code, CString& message) override;

  // The characteristic set filtered to an item, before the suite's dialog.
  void ShowCharacteristics(const CString& itemCode);
  // After the dialog: rows it added (id -1) are kept when it ended with OK
  // (their ids are given at the save) and dropped otherwise.
  void CharacteristicsEdited(bool ok);

  bool Save(CString& error) override;

  // The stored name of a bill item: number, two blanks, name.
  static CString StoredName(const BillText& text);
  // The name of a stored item: without the bill number it begins with (and
  // the blanks after it); the whole text when it does not begin so.
  static CString NameOf(const CString& nodename, const CString& number);

 private:
  std::vector<CString> IndexCodes(int maxLength) const;
  std::vector<CString> ItemCodes() const;
  int AppendIndexRow(const CString& code, const CString& name);
  int AppendItem(const CString& code, const BillText& text, bool storedName);
  void DeleteCharacteristicsOf(const CString& code);

  std::unique_ptr<NDataModelDataSet> index_;
  std::unique_ptr<NDataModelDataSet> characteristics_;
  std::unique_ptr<NDataModelDataSet> items_;
  CString shown_;
  int nextId_ = 0;
};

}  // namespace library
