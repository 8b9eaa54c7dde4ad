/*
 * Ties the rows of the last fill to the drawing they came from, and turns a selected row into
 * highlighted entities and the text of a zoom command. Fill remembers the working drawing in db_
 * and stores the entities as handle text; Select and Close resolve that text again through
 * IdsOfRow. The methods that touch entities test db_ first, and it becomes null when the drawing
 * is destroyed.
 */
#include "legality/HfjcResultView.h"

#include "legality/HfjcZoom.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/db/line.h"
#include "platform/acad/host_console.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzClsCad.h"
#include "suite/qzarxcore/QzFunEnt.h"
#include "suite/qzaxismodel/CAxisExport.h"
#include "suite/qzcomps/CGJType_ListArray.h"
#include "suite/qzdrawer/CDisableFloor_Ctrl.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace {

// The rows' facts from the working drawing and the project.
class DrawingRowSource : public HfjcRowSource {
 public:
  int ComIdOf(const AcDbObjectId& id, int& comId) override { return SLPubFun::GetComIdFromObjId(id, comId); }
  // A finding without a component carries -1 and gets type 0 without asking the manager.
  int ComTypeOf(int comId) override { return comId < 0 ? 0 : CSLComponentManager::Instance()->GetComType(comId); }
  CString AxisPosOf(const AcDbObjectId& id) override {
    CString pos = CAxisPosition::Instance()->GetGJAxisPos(id, hint_);
    return pos.IsEmpty() ? CAxisPosition::Instance()->GetObjAxisPos(id, hint_) : pos;
  }
  bool HandleOf(const AcDbObjectId& id, CString& handle) override {
    if (!QzFun::ent::IsObjectValid(id)) return false;
    handle = CString(id.handle().ascii().c_str());
    return true;
  }
  CString TypeName(int comType) override { return CGJType_ListArray::GetComTypeName(comType); }

 private:
  CAxisPosition::PosInfo hint_;
};

}  // namespace

HfjcResultView::HfjcResultView() {
  // The document manager holds this pointer until the destructor removes it, so the object must
  // stay at one address.
  if (acDocManager) acDocManager->addReactor(this);
}

HfjcResultView::~HfjcResultView() {
  if (acDocManager) acDocManager->removeReactor(this);
}

void HfjcResultView::documentToBeDestroyed(AcApDocument* doc) {
  // The rows stay in set_ when their drawing goes, but with db_ null RowsAreCurrent is false and
  // IdsOfRow returns nothing.
  if (doc == nullptr || doc->database() != db_) return;
  // Its entities go with it: nothing of it is touched again.
  db_ = nullptr;
  highlighted_.setLogicalLength(0);
}

void HfjcResultView::Fill(const CArray<CHFJC_ErrInfo*>& records) {
  // Assigning alone would build the new guard while the old one still lives and destroy the old
  // one last; the reset keeps the two from overlapping.
  guard_.reset();
  guard_ = std::make_unique<CDisableFloor_Ctrl>();
  // The last selection's entities would stay lit with no row to name them.
  if (db_ != nullptr && highlighted_.length() > 0) QzFun::ent::UnHighLight(highlighted_);
  highlighted_.setLogicalLength(0);
  // Changed only after the un-highlight above, whose ids belong to the previous drawing.
  db_ = acdbHostApplicationServices()->workingDatabase();
  // Axis positions are asked for while the rows are built, so this comes before
  // BuildHfjcResultRows and Release after it.
  CAxisPosition::Instance()->RegetAllAxis(db_);
  DrawingRowSource source;
  HfjcResultRows rows = BuildHfjcResultRows(records, source);
  CAxisPosition::Release();
  set_ = MakeHfjcDataSet(rows.rows);
  levels_ = std::move(rows.levels);
}

int HfjcResultView::RowCount() const { return set_ ? set_->GetRowCount() : 0; }

bool HfjcResultView::RowsAreCurrent() const {
  return db_ != nullptr && db_ == acdbHostApplicationServices()->workingDatabase();
}

AcDbObjectIdArray HfjcResultView::IdsOfRow(int row) const {
  AcDbObjectIdArray ids;
  if (db_ == nullptr) return ids;
  const std::wstring text = set_->GetAsString(L"handle", row).GetString();
  std::size_t start = 0;
  // "1A3|1A4|" gives two pieces; start is then 8, the text's length, so the closing bar adds no
  // empty third one.
  while (start < text.size()) {
    std::size_t end = text.find(L'|', start);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring piece = text.substr(start, end - start);
    start = end + 1;
    AcDbHandle handle;
    AcDbObjectId id;
    if (piece.empty() || !AcDbHandle::fromAscii(piece.c_str(), handle)) continue;
    // false keeps an unknown handle from being created. Entities erased since the fill drop out
    // here, so the result can be empty.
    if (db_->getAcDbObjectId(id, false, handle) != Acad::eOk || !QzFun::ent::IsObjectValid(id)) continue;
    ids.append(id);
  }
  return ids;
}

std::optional<CString> HfjcResultView::Select(int row) {
  if (!set_ || row <= 0 || row > set_->GetRowCount()) return std::nullopt;
  if (!RowsAreCurrent()) {
    qzplat::HostConsole::Instance().Print(L"\n检查结果不属于当前图纸，请重新检查。");
    return std::nullopt;
  }
  const AcDbObjectIdArray ids = IdsOfRow(row);
  // The window is modeless and its handlers run outside a command, so the document is locked
  // before its entities are worked on.
  QzCls::cad::CDocLock lock(db_);
  if (highlighted_.length() > 0) {
    QzFun::ent::UnHighLight(highlighted_);
    highlighted_.setLogicalLength(0);
  }
  QzFun::ent::HighLight(ids);
  // ids[0] is read below, so a row without entities ends here, with the earlier highlight already
  // removed.
  if (ids.length() == 0) return std::nullopt;
  highlighted_ = ids;
  return SLPubFun::GetGJOpSuitable(ids[0]) != nullptr ? ZoomToExtents(ids) : ZoomToLine(ids[0]);
}

std::optional<CString> HfjcResultView::ZoomToExtents(const AcDbObjectIdArray& ids) const {
  AcDbExtents all;
  // The first entity's extents are the start value and must be had; a later entity without extents
  // is just left out.
  if (!SLPubFun::GetExtent(ids[0], all)) return std::nullopt;
  for (int i = 1; i < ids.length(); ++i) {
    AcDbExtents e;
    if (SLPubFun::GetExtent(ids[i], e)) all.addExt(e);
  }
  return HfjcZoomWindowText(all);
}

std::optional<CString> HfjcResultView::ZoomToLine(const AcDbObjectId& id) const {
  if (!QzFun::ent::IsObjectValid(id)) return std::nullopt;
  AcDbLine* line = nullptr;
  // The typed open fails for an entity that is not a line, and no zoom follows.
  if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
  const AcGePoint3d s = line->startPoint(), e = line->endPoint();
  line->close();
  return HfjcZoomCenterText(s + (e - s) / 2.0);
}

void HfjcResultView::Close() {
  if (db_ != nullptr && set_) {
    QzCls::cad::CDocLock lock(db_);
    QzFun::ent::UnHighLight(highlighted_);
    highlighted_.setLogicalLength(0);
    // The markers' handles exist only in these rows, so the erasing has to come before set_ is
    // freed. A second Close finds set_ null and skips this.
    for (int r = 1; r <= set_->GetRowCount(); ++r) {
      if (set_->GetAsInteger(L"needdelhandle", r) <= 0) continue;
      for (const AcDbObjectId& id : IdsOfRow(r)) QzFun::ent::Erase(id, true);
    }
  }
  guard_.reset();
  set_.reset();
  levels_.clear();
}
