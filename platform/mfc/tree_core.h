// The tree view's data and behaviour behind CTreeCtrl.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/commctrl.h"
#include "platform/mfc/window_core.h"

namespace qzplat::wm {

// One item of the tree. The links to parent and children are plain pointers that own nothing, so a
// node must leave its sibling list before it is freed.
struct TreeNode {
  HTREEITEM handle = nullptr;
  std::wstring text;
  int image = 0;
  int selectedImage = 0;
  // TVIS_ bits, with the state image number in bits 12 to 15.
  UINT state = 0;
  LPARAM lParam = 0;
  TreeNode* parent = nullptr;
  std::vector<TreeNode*> children;
};

// Public calls take handles, while pointers to nodes are good only until the item is deleted. A
// notification sent to the parent can cause that.
class TreeCore final : public WindowCore {
 public:
  const wchar_t* Kind() const override { return L"tree"; }
  bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void Describe(HWND h, UiDescription& out) const override;
  std::optional<UiActionError> Act(HWND h, const UiAction& action) override;

  HTREEITEM Insert(HWND h, const TVINSERTSTRUCTW& insert);
  bool Delete(HWND h, HTREEITEM item);
  // Counts items under closed branches too.
  UINT Count() const { return static_cast<UINT>(nodes_.size()); }
  HTREEITEM Next(HTREEITEM item, UINT code) const;
  // Changes the caret (or drop highlight); the parent is told of a caret change.
  bool Select(HWND h, HTREEITEM item, UINT code, UINT action);
  // A program's expand (no notification); a user's with TVN_ITEMEXPANDING/ED.
  bool Expand(HWND h, HTREEITEM item, UINT code, bool byUser);
  bool GetItem(TVITEMW& item) const;
  bool SetItem(HWND h, const TVITEMW& item);
  TreeNode* Node(HTREEITEM item) const;
  std::vector<TreeNode*> VisibleRows() const;
  HTREEITEM HitTest(HWND h, POINT p, UINT& flags) const;
  bool ItemRect(HWND h, HTREEITEM item, RECT& rect, bool textOnly) const;
  int ItemHeight() const;
  UINT indent = 19;
  int itemHeight = 0;  // 0: from the font and the image lists
  // Measured for row height and layout; null means that no such icon takes up room.
  HIMAGELIST normalImages = nullptr;
  HIMAGELIST stateImages = nullptr;
  void SortChildren(HTREEITEM item);

 private:
  // Where the parts of one row lie, in client pixels. A rectangle other than the label has meaning
  // only if its flag is set.
  struct Geometry {
    int row = -1;
    RECT button{}, stateIcon{}, icon{}, label{};
    bool hasButton = false, hasStateIcon = false, hasIcon = false;
  };
  Geometry Layout(HWND h, const TreeNode& n, int row) const;
  std::vector<TreeNode*>& SiblingsOf(TreeNode* parent);
  void CollectSubtree(TreeNode* n, std::vector<TreeNode*>& out) const;
  LRESULT Notify(HWND h, UINT code, UINT action, TreeNode* oldItem, TreeNode* newItem);
  void UserToggleCheck(HWND h, TreeNode* n);
  TreeNode* Resolve(const std::wstring& path, std::wstring& error) const;
  int Depth(const TreeNode* n) const;

  // The sole owner of the nodes: erasing an entry frees the item.
  std::map<HTREEITEM, std::unique_ptr<TreeNode>> nodes_;
  std::vector<TreeNode*> roots_;
  // Null when nothing is selected. Select keeps TVIS_SELECTED on the node in step with it.
  HTREEITEM caret_ = nullptr;
  HTREEITEM drop_ = nullptr;
};

}  // namespace qzplat::wm
