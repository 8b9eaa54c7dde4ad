/*
 * Builds the tree in one pass, seeking each row's parent among the codes already added, so a
 * parent's row must come before its children's. BuildTree must run first: it stores the tree
 * pointer that later inserts use, and the control must outlive that use.
 */
#include "suite/qzuikit/tree/CLeftIncludeTree.h"

CLeftIncludeTree::CLeftIncludeTree(const wchar_t* codeField, const wchar_t* nameField, int /*flag*/)
    : codeField_(codeField), nameField_(nameField) {}

HTREEITEM CLeftIncludeTree::AddNode(HTREEITEM parent, const CString& code, const CString& name) {
  if (!tree_) return nullptr;
  HTREEITEM item = tree_->InsertItem(name, parent ? parent : TVI_ROOT, TVI_LAST);
  codes_.push_back(code);
  // The size after the push is the index plus 1, which leaves 0 to mean no code.
  tree_->SetItemData(item, static_cast<DWORD_PTR>(codes_.size()));
  // A repeated code replaces the earlier item in lookups.
  items_[code.str()] = item;
  return item;
}

void CLeftIncludeTree::BuildTree(const NDataModelDataSet& set, CTreeCtrl& tree, int maxLength) {
  tree_ = &tree;
  tree.DeleteAllItems();
  codes_.clear();
  items_.clear();
  for (int r = 1; r <= set.GetRowCount(); ++r) {
    const CString code = set.GetAsString(codeField_, r);
    if (code.IsEmpty() || (maxLength > 0 && code.GetLength() > maxLength)) continue;
    // The longest shorter prefix already shown is the parent.
    HTREEITEM parent = TVI_ROOT;
    // For 010203, with 01 and 0102 shown, 0102 is met first and wins. Starting one character short
    // makes a repeated code a sibling, not a child.
    for (int n = code.GetLength() - 1; n > 0; --n) {
      const auto it = items_.find(code.Left(n).str());
      if (it != items_.end()) {
        parent = it->second;
        break;
      }
    }
    AddNode(parent, code, set.GetAsString(nameField_, r));
  }
}

HTREEITEM CLeftIncludeTree::InsertTreeNode(HTREEITEM parent, const NDataModelDataSet& set, int rowIndex0) {
  const int row = rowIndex0 + 1;
  if (row < 1 || row > set.GetRowCount()) return nullptr;
  return AddNode(parent, set.GetAsString(codeField_, row), set.GetAsString(nameField_, row));
}

CString CLeftIncludeTree::GetNodeCode(DWORD_PTR data) const {
  if (data == 0 || data > codes_.size()) return CString();
  return codes_[data - 1];
}

HTREEITEM CLeftIncludeTree::FindNode(const CString& code) const {
  const auto it = items_.find(code.str());
  return it == items_.end() ? nullptr : it->second;
}
