// What the new-bill dialog (添加新清单) offers and decides, without its
// windows: the project's bill items under a bill code, the next free
// three-digit number, the copy choices, and the result of 确定 for a new
// item or for one of the existing ones.
//
// The next number is one past the largest number in use under the code (not
// past the last row's), and a new bill number that the project already has,
// or that the opener listed, is refused: a number is never given twice.
#pragma once
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace library {

struct AddQdChoice {
  bool ok = false;   // false: the dialog stays open, showing message when there is one
  CString message;
  int newFlag = 0;   // 1 for a new bill item
  int copyRow = 0;   // the row of the bill results whose calculation items are copied (0: none)
  CString copyText;  // the copy choice as shown
  CString billCode;
  CString nodeCode;
};

class AddQdModel {
 public:
  static constexpr const wchar_t* kNoCopy = L"不复制";

  struct Item {
    CString deid;
    int row = 0;  // row of the bill results
  };

  // results: the project's bill results; code: the opener's bill code;
  // codes: further bill numbers the opener knows to be taken.
  AddQdModel(const NDataModelDataSet& results, const CString& code, const std::vector<CString>& codes);

  // The bill rows (ids of four characters) whose deid is code and three more characters, in row order.
  const std::vector<Item>& Items() const { return items_; }
  // The copy choices: names ("不复制", then each item's deid) and values ("", then its row).
  std::vector<CString> CopyNames() const;
  std::vector<CString> CopyValues() const;
  // One past the largest number in use, at least three digits: "001" when there is none.
  CString NextNumber() const;
  bool StartsWithNew() const { return items_.empty(); }

  // A clicked item: its name and unit for the static text, and its deid; false for no such row.
  bool Describe(int row, CString& text, CString& deid) const;

  // 确定 with 添加新清单: code and number from the two edits, the copy choice,
  // the bill library's index to find the node code in, and the node code so far.
  AddQdChoice ChooseNew(const CString& code, const CString& number, const CString& copyText, const CString& copyValue,
                        const NDataModelDataSet& index, const CString& nodeCodeSoFar) const;
  // 确定 with 使用原有清单: the selected tree item's text and data.
  AddQdChoice ChooseExisting(const CString& itemText, int row) const;

 private:
  bool InUse(const CString& billCode) const;

  const NDataModelDataSet& results_;
  CString code_;
  std::vector<CString> codes_;
  std::vector<Item> items_;
};

}  // namespace library
