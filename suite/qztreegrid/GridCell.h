// The cells of the tree grid: text, image and colours per cell. Cells are
// made from their run-time class, so a grid can turn a cell into another
// kind (CTreeGridCtrl::SetCellType) while it keeps the cell's text and looks.
#pragma once
#include <memory>

#include "platform/mfc/object.h"
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

// "No colour of its own": the grid's colour applies.
inline constexpr COLORREF kGridDefaultColour = 0xFF000000;

class CGridCellBase : public CObject {
  DECLARE_DYNAMIC(CGridCellBase)
 public:
  ~CGridCellBase() override = default;
  // A new cell of the class, or null when the class makes no grid cells.
  static std::unique_ptr<CGridCellBase> Create(const CRuntimeClass* cellClass);

  virtual CString GetText() const { return text_; }
  virtual void SetText(const wchar_t* text) { text_ = text; }
  // Image index in the grid's image list; -1 for none.
  virtual int GetImage() const { return image_; }
  virtual void SetImage(int image) { image_ = image < 0 ? -1 : image; }
  virtual COLORREF GetTextClr() const { return textClr_; }
  virtual void SetTextClr(COLORREF c) { textClr_ = c; }
  virtual COLORREF GetBackClr() const { return backClr_; }
  virtual void SetBackClr(COLORREF c) { backClr_ = c; }

  // A click on the cell's face; true when the cell changed (a button toggled).
  virtual bool OnClick() { return false; }
  // How the cell reads in a text rendering of the grid.
  virtual CString GetDisplayText() const { return GetText(); }

  // Takes text, image and colours of another cell.
  void CopyLooks(const CGridCellBase& other);

 private:
  CString text_;
  int image_ = -1;
  COLORREF textClr_ = kGridDefaultColour;
  COLORREF backClr_ = kGridDefaultColour;
};

// The plain text cell.
class CGridCell : public CGridCellBase {
  DECLARE_DYNCREATE(CGridCell)
};
