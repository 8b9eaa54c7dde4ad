// What the library picker shows, looked up through the libraries' indexed
// queries: for a bill item, its quota groups (the quotas that its
// "dechapter" names, by number, each ration as a node text and its id); for
// a quota chapter, its rations. Nothing loads a whole table per click.
#pragma once
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace library {

struct PickerRation {
  int id = 0;
  CString text;
};

struct PickerGroup {
  bool titled = false;
  CString title;  // shown as title + "\"
  std::vector<PickerRation> rations;
};

struct BillRations {
  std::vector<PickerGroup> groups;
  CString message;  // for the user: a malformed quota list, a range cut at the cap
};

// The quota groups of the bill item with the node code.
BillRations LookUpBillRations(const CString& nodeCode);
// The same for a given quota list (the bill table's "dechapter").
BillRations RationsOfDeChapter(const CString& dechapter);
// The rations of a quota chapter, in the library's order.
std::vector<PickerRation> LookUpChapterRations(const CString& chapter);
// The bill number of a bill item; "" for a node that is none.
CString BillNumberOf(const CString& nodeCode);
// What a double click on a node of the bill index sends: for a bill item
// (a nine-character code) its bill number as the index stores it (never a
// word of its name, which a pasted item need not begin with its number);
// false for a chapter and for an item without a number.
bool BillToSend(const NDataModelDataSet& index, const CString& nodeCode, CString& billNumber);

}  // namespace library
