// What the result window shows and does, without a window: the rows of the
// last fill with their tree levels, the entities highlighted for the
// selected row, the zoom to them, and closing.
//
// The rows belong to the drawing that was the working drawing when they
// were filled. They act on that drawing only: while another drawing is
// current, selecting a row highlights and zooms nothing, and once their
// drawing is closed nothing of it is touched again. Handles are read back
// against the rows' own drawing, never against another one.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "legality/HFJC_ErrInfo.h"
#include "legality/HfjcResultRows.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/collections/afxtempl.h"

class CDisableFloor_Ctrl;
class NDataModelDataSet;

class HfjcResultView : private AcApDocManagerReactor {
 public:
  HfjcResultView();
  ~HfjcResultView() override;
  HfjcResultView(const HfjcResultView&) = delete;
  HfjcResultView& operator=(const HfjcResultView&) = delete;

  // Replaces the rows and the floor-switch guard with new ones for the
  // records (copied; no pointer to them is kept). The old set is freed:
  // whoever shows it must let go of it first. Entities still highlighted
  // from the last selection are un-highlighted.
  void Fill(const CArray<CHFJC_ErrInfo*>& records);
  // Null before the first fill and after Close.
  NDataModelDataSet* DataSet() const { return set_.get(); }
  const std::vector<BYTE>& Levels() const { return levels_; }
  int RowCount() const;
  // The rows' drawing; null when it was closed or nothing was filled.
  AcDbDatabase* Drawing() const { return db_; }
  bool RowsAreCurrent() const;

  // The user selected data row `row` (from 1): the previous entities are
  // un-highlighted and the row's highlighted; the zoom command to send, if
  // any (to the entities' extents when the first has a component
  // operator, else to the middle of a line). Rows out of range do nothing.
  std::optional<CString> Select(int row);
  // Closing: un-highlights, erases the marker entities of rows whose
  // needdelhandle is above 0, and frees the rows and the guard.
  void Close();

  const AcDbObjectIdArray& Highlighted() const { return highlighted_; }

 private:
  void documentToBeDestroyed(AcApDocument* doc) override;
  AcDbObjectIdArray IdsOfRow(int row) const;
  std::optional<CString> ZoomToExtents(const AcDbObjectIdArray& ids) const;
  std::optional<CString> ZoomToLine(const AcDbObjectId& id) const;

  std::unique_ptr<NDataModelDataSet> set_;
  std::unique_ptr<CDisableFloor_Ctrl> guard_;
  std::vector<BYTE> levels_;
  AcDbObjectIdArray highlighted_;
  AcDbDatabase* db_ = nullptr;
};
