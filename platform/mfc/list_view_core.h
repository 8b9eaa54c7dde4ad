// The list view's data and behaviour behind CListCtrl.
#pragma once
#include <string>
#include <vector>

#include "platform/win/commctrl.h"
#include "platform/mfc/window_core.h"

namespace qzplat::wm {

struct ListColumn {
  std::wstring text;
  int width = 100;
  int format = LVCFMT_LEFT;
};

struct ListRow {
  std::vector<std::wstring> texts;  // one per column, column 0 the item's own text
  int image = 0;
  UINT state = 0;
  LPARAM lParam = 0;
};

class ListViewCore final : public WindowCore {
 public:
  const wchar_t* Kind() const override { return L"list"; }
  bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void Describe(HWND h, UiDescription& out) const override;
  std::optional<UiActionError> Act(HWND h, const UiAction& action) override;

  int RowCount() const { return static_cast<int>(rows.size()); }
  bool Valid(int i) const { return i >= 0 && i < RowCount(); }
  int InsertColumn(int column, const ListColumn& c);
  bool DeleteColumn(int column);
  int InsertRow(HWND h, int at, ListRow row);
  bool DeleteRow(HWND h, int at);
  void DeleteAll(HWND h);
  // Changes the state bits in mask; the parent is told as on the target.
  // item -1 changes every row. False when the parent refused.
  bool ChangeState(HWND h, int item, UINT state, UINT mask);
  std::wstring Text(int item, int column) const;
  bool SetText(HWND h, int item, int column, const std::wstring& text);
  int RowHeight() const;
  int HeaderHeight(HWND h) const;
  // Hit test in client coordinates; item -1 when none.
  int HitTest(HWND h, POINT p, UINT& flags, int& subItem) const;
  bool ItemRect(HWND h, int item, int column, int code, RECT& rect) const;
  void SetExtendedStyle(DWORD style);

  std::vector<ListColumn> columns;
  std::vector<ListRow> rows;
  DWORD exStyle = 0;
  int selectionMark = -1;
  HIMAGELIST normalImages = nullptr, smallImages = nullptr, stateImages = nullptr;

 private:
  int ColumnLeft(int column) const;
  void ClickRow(HWND h, POINT p, UINT message);
};

}  // namespace qzplat::wm
