// The UI kit's tree builder over a data set of coded rows: a row's node
// goes under the node of the longest other code that its code begins with
// (codes that "include" it on the left), in set order. The node text is the
// row's name field; the item data is a handle that GetNodeCode turns back
// into the row's code (the builder keeps the codes, so the handle stays
// valid after the set changes).
#pragma once
#include <map>
#include <vector>

#include "platform/mfc/afxwin.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

class CLeftIncludeTree {
 public:
  // flag: kept for the suite's callers; 0 everywhere in this module.
  CLeftIncludeTree(const wchar_t* codeField, const wchar_t* nameField, int flag = 0);

  // Empties the tree and adds a node per row whose code is at most maxLength
  // long (every row for 0), each under its longest left-including code.
  void BuildTree(const NDataModelDataSet& set, CTreeCtrl& tree, int maxLength = 0);
  // Adds the node of row rowIndex0 + 1 under parent (TVI_ROOT or null: the
  // top level), after its last child. Returns the new item.
  HTREEITEM InsertTreeNode(HTREEITEM parent, const NDataModelDataSet& set, int rowIndex0);
  // Adds the node of row rowIndex0 + 1 at the top level.
  HTREEITEM AddTree(const NDataModelDataSet& set, int rowIndex0) { return InsertTreeNode(TVI_ROOT, set, rowIndex0); }

  // The code of the node whose item data is data; "" for an unknown one.
  CString GetNodeCode(DWORD_PTR data) const;
  // The item of a code shown in the tree; null when none.
  HTREEITEM FindNode(const CString& code) const;

 private:
  HTREEITEM AddNode(HTREEITEM parent, const CString& code, const CString& name);

  CString codeField_;
  CString nameField_;
  CTreeCtrl* tree_ = nullptr;
  std::vector<CString> codes_;            // item data n - 1 -> code
  std::map<std::wstring, HTREEITEM> items_;
};
