// Rows, cells and row states of the data set.
#include "suite/qztables/NDataModelDataSet.h"

#include <algorithm>

#include "suite/qztables/CellValue.h"

using qztables::ToText;

// Each buffer holds a reference to this set, so the set must stay where it was built.
NDataModelDataSet::NDataModelDataSet() : primary_(*this), deleted_(*this), filtered_(*this) {}

NDataModelDataSet::~NDataModelDataSet() = default;

std::unique_ptr<NDataModelDataSet> NDataModelDataSet::CloneStructure(bool withRows) const {
  auto copy = std::make_unique<NDataModelDataSet>();
  // Fields are added while the copy still has no rows, so the copied records below already have
  // the right number of cells.
  for (const NDataField& f : fields_) copy->AddField(f.GetFieldName(), f.GetFieldType(), f.IsKey());
  if (withRows) {
    copy->primary_.rows.reserve(primary_.rows.size());
    // The copied record shares its original values with the source row. That works because the
    // shared vector is const and is replaced, not edited, when it has to change.
    for (const auto& rec : primary_.rows) copy->primary_.rows.push_back(std::make_unique<NDataModelRecord>(*rec));
  }
  return copy;
}

// --- rows -------------------------------------------------------------------

int NDataModelDataSet::GetRowCount() const { return primary_.GetRowCount(); }

int NDataModelDataSet::GetRowCount(eBufferFlag buffer) const { return GetBuffer(buffer).GetRowCount(); }

NDataModelDataSetBuffer& NDataModelDataSet::GetBuffer(eBufferFlag buffer) {
  switch (buffer) {
    case eDelete: return deleted_;
    case eFilter: return filtered_;
    case ePrimary: break;
  }
  // Any other flag value also ends up at the primary buffer.
  return primary_;
}

const NDataModelDataSetBuffer& NDataModelDataSet::GetBuffer(eBufferFlag buffer) const {
  // The non-const overload only selects a member, so going through it changes nothing.
  return const_cast<NDataModelDataSet*>(this)->GetBuffer(buffer);
}

// Returns a detached record that the caller must own. It has one cell per field in field order,
// which Cell relies on when it indexes values.
NDataModelRecord* NDataModelDataSet::NewRecord() const {
  auto* rec = new NDataModelRecord;
  rec->values.reserve(fields_.size());
  for (const NDataField& f : fields_) rec->values.push_back(qztables::DefaultValue(f.GetFieldType()));
  rec->status = NRowStatus::New;
  return rec;
}

int NDataModelDataSet::InsertRow(int beforeRow) {
  auto& rows = primary_.rows;
  const int count = static_cast<int>(rows.size());
  // With 3 rows, 0 to 4 are accepted: 0 and 4 append as row 4, while 2 inserts at vector position
  // 1 and returns 2.
  if (beforeRow < 0 || beforeRow > count + 1) return 0;
  std::unique_ptr<NDataModelRecord> rec(NewRecord());
  if (beforeRow == 0 || beforeRow == count + 1) {
    rec->order = nextOrder_++;
    rows.push_back(std::move(rec));
    return count + 1;
  }
  // Under a filter the new row comes back directly before the row it precedes.
  rec->order = rows[static_cast<std::size_t>(beforeRow - 1)]->order;
  rows.insert(rows.begin() + (beforeRow - 1), std::move(rec));
  return beforeRow;
}

bool NDataModelDataSet::DeleteRow(int row) {
  auto& rows = primary_.rows;
  if (row < 1 || row > static_cast<int>(rows.size())) return false;
  // Taking the record out leaves an empty pointer in the vector, so the erase must follow at once.
  // A New or NewModified record is destroyed when rec goes out of scope.
  std::unique_ptr<NDataModelRecord> rec = std::move(rows[static_cast<std::size_t>(row - 1)]);
  rows.erase(rows.begin() + (row - 1));
  // A row the store never held has nothing to delete there.
  if (rec->status == NRowStatus::NotModified || rec->status == NRowStatus::DataModified)
    deleted_.rows.push_back(std::move(rec));
  return true;
}

void NDataModelDataSet::Reset() {
  primary_.rows.clear();
  deleted_.rows.clear();
  filtered_.rows.clear();
  // Numbering can restart only because no buffer holds a row with an older order value any more.
  nextOrder_ = 0;
}

NDataModelRecord* NDataModelDataSet::CloneRecord(int row, int flag) const {
  const NDataModelRecord* rec = Row(row);
  if (!rec) return nullptr;
  auto* copy = new NDataModelRecord(*rec);
  // A copy meant as a new row has no stored counterpart, so it drops the original values. With
  // flag 0 it keeps both state and original.
  if (flag != 0) {
    copy->status = NRowStatus::NewModified;
    copy->original.reset();
  }
  return copy;
}

bool NDataModelDataSet::RecordFits(const NDataModelRecord& rec) const {
  // The size check must come first, as the loop indexes rec.values by field number.
  if (rec.values.size() != fields_.size()) return false;
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (!qztables::FitsField(rec.values[i], fields_[i].GetFieldType())) return false;
  return true;
}

// Rows in all three buffers grow, so that a hidden or deleted row still has one cell per field.
void NDataModelDataSet::OnFieldAdded(int index) {
  const NDataValue value = qztables::DefaultValue(fields_[static_cast<std::size_t>(index)].GetFieldType());
  for (NDataModelDataSetBuffer* buf : {&primary_, &deleted_, &filtered_})
    for (auto& rec : buf->rows) {
      rec->values.push_back(value);
      if (rec->original) {
        // The original values are const and may be shared with cloned records, so a longer copy
        // replaces them. They must keep the same columns as values.
        auto grown = std::make_shared<std::vector<NDataValue>>(*rec->original);
        grown->push_back(value);
        rec->original = std::move(grown);
      }
    }
}

// Rows count from 1, so row 1 is vector position 0. The records are held by pointer, so the result
// survives inserting or deleting other rows.
NDataModelRecord* NDataModelDataSet::Row(int row) {
  if (row < 1 || row > static_cast<int>(primary_.rows.size())) return nullptr;
  return primary_.rows[static_cast<std::size_t>(row - 1)].get();
}

const NDataModelRecord* NDataModelDataSet::Row(int row) const { return const_cast<NDataModelDataSet*>(this)->Row(row); }

// The one range check behind the cell readers and writers. FindField's -1 for an unknown name is
// caught here, which is how a read by a wrong name gives the default and a write gives false.
NDataValue* NDataModelDataSet::Cell(int field, int row) {
  NDataModelRecord* rec = Row(row);
  if (!rec || field < 0 || field >= GetFieldCount()) return nullptr;
  return &rec->values[static_cast<std::size_t>(field)];
}

const NDataValue* NDataModelDataSet::Cell(int field, int row) const {
  return const_cast<NDataModelDataSet*>(this)->Cell(field, row);
}

// --- row states -------------------------------------------------------------

void NDataModelDataSet::MarkChanged(NDataModelRecord& rec) {
  switch (rec.status) {
    case NRowStatus::NotModified:
      rec.original = std::make_shared<const std::vector<NDataValue>>(rec.values);
      rec.status = NRowStatus::DataModified;
      break;
    case NRowStatus::New: rec.status = NRowStatus::NewModified; break;
    case NRowStatus::DataModified:
    case NRowStatus::NewModified: break;
  }
}

NRowStatus NDataModelDataSet::GetRowStatus(int row, eBufferFlag buffer) const {
  const auto& rows = GetBuffer(buffer).rows;
  // A bad row number also reads as NotModified, so the result does not tell whether the row
  // exists.
  if (row < 1 || row > static_cast<int>(rows.size())) return NRowStatus::NotModified;
  return rows[static_cast<std::size_t>(row - 1)]->status;
}

void NDataModelDataSet::SetRowStatus(int row, NRowStatus status, eBufferFlag buffer) {
  auto& rows = GetBuffer(buffer).rows;
  if (row < 1 || row > static_cast<int>(rows.size())) return;
  NDataModelRecord& rec = *rows[static_cast<std::size_t>(row - 1)];
  // Keeps the rule that a DataModified row has original values and a row in any other state has
  // none. An existing original is kept, as the current values may already differ from it.
  if (status == NRowStatus::DataModified) {
    if (!rec.original) rec.original = std::make_shared<const std::vector<NDataValue>>(rec.values);
  } else {
    rec.original.reset();
  }
  rec.status = status;
}

void NDataModelDataSet::ResetUpdate() {
  // Hidden rows are included, so changes under a filter count as saved too. The delete buffer
  // needs no state reset because it is emptied below.
  for (NDataModelDataSetBuffer* buf : {&primary_, &filtered_})
    for (auto& rec : buf->rows) {
      rec->status = NRowStatus::NotModified;
      rec->original.reset();
    }
  deleted_.rows.clear();
}

// --- cells ------------------------------------------------------------------

CString NDataModelDataSet::GetAsString(const wchar_t* field, int row) const { return GetAsString(FindField(field), row); }

CString NDataModelDataSet::GetAsString(int field, int row) const {
  const NDataValue* v = Cell(field, row);
  return v ? ToText(*v) : CString();
}

int NDataModelDataSet::GetAsInteger(const wchar_t* field, int row) const { return GetAsInteger(FindField(field), row); }

int NDataModelDataSet::GetAsInteger(int field, int row) const {
  const NDataValue* v = Cell(field, row);
  return v ? qztables::ToInt(*v) : 0;
}

double NDataModelDataSet::GetAsFloat(const wchar_t* field, int row) const { return GetAsFloat(FindField(field), row); }

double NDataModelDataSet::GetAsFloat(int field, int row) const {
  const NDataValue* v = Cell(field, row);
  return v ? qztables::ToDouble(*v) : 0.0;
}

bool NDataModelDataSet::IsNull(const wchar_t* field, int row) const { return IsNull(FindField(field), row); }

bool NDataModelDataSet::IsNull(int field, int row) const {
  const NDataValue* v = Cell(field, row);
  // A cell that does not exist reports null as well.
  return !v || v->kind == NDataValue::Kind::Null;
}

bool NDataModelDataSet::SetAsString(const wchar_t* field, int row, const wchar_t* text) {
  return SetAsString(FindField(field), row, text);
}

bool NDataModelDataSet::SetAsString(int field, int row, const wchar_t* text) {
  NDataValue* v = Cell(field, row);
  if (!v) return false;
  // The pointer v stays good here, because MarkChanged copies the values without resizing them.
  MarkChanged(*Row(row));
  qztables::SetFromText(*v, fields_[static_cast<std::size_t>(field)].GetFieldType(), text);
  return true;
}

bool NDataModelDataSet::SetAsInteger(const wchar_t* field, int row, int value) {
  return SetAsInteger(FindField(field), row, value);
}

bool NDataModelDataSet::SetAsInteger(int field, int row, int value) {
  NDataValue* v = Cell(field, row);
  if (!v) return false;
  const NFieldType type = fields_[static_cast<std::size_t>(field)].GetFieldType();
  // Refused before MarkChanged, so that a failed write leaves the row's state alone. Text fields
  // do accept a number.
  if (type == ftBlob) return false;
  MarkChanged(*Row(row));
  qztables::SetFromInt(*v, type, value);
  return true;
}

bool NDataModelDataSet::SetAsFloat(const wchar_t* field, int row, double value) {
  return SetAsFloat(FindField(field), row, value);
}

bool NDataModelDataSet::SetAsFloat(int field, int row, double value) {
  NDataValue* v = Cell(field, row);
  if (!v) return false;
  const NFieldType type = fields_[static_cast<std::size_t>(field)].GetFieldType();
  if (type == ftBlob) return false;
  MarkChanged(*Row(row));
  qztables::SetFromDouble(*v, type, value);
  return true;
}

bool NDataModelDataSet::SetNull(const wchar_t* field, int row) { return SetNull(FindField(field), row); }

// Marks the row as changed even when the cell was null already.
bool NDataModelDataSet::SetNull(int field, int row) {
  NDataValue* v = Cell(field, row);
  if (!v) return false;
  MarkChanged(*Row(row));
  qztables::MakeNull(*v);
  return true;
}

bool NDataModelDataSet::GetBlob(const wchar_t* field, int row, NBlob& out) const {
  return GetBlob(FindField(field), row, out);
}

bool NDataModelDataSet::GetBlob(int field, int row, NBlob& out) const {
  const NDataValue* v = Cell(field, row);
  if (!v) return false;
  const NFieldType type = fields_[static_cast<std::size_t>(field)].GetFieldType();
  // The field's type decides, not the cell's content, so a null number cell is refused too.
  if (type == ftInteger || type == ftFloat) return false;
  return qztables::ToBytes(*v, out);
}

bool NDataModelDataSet::SetBlob(const wchar_t* field, int row, const NBlob& data) {
  return SetBlobAt(FindField(field), row, data.data(), data.size());
}

bool NDataModelDataSet::SetBlob(int field, int row, const NBlob& data) {
  return SetBlobAt(field, row, data.data(), data.size());
}

bool NDataModelDataSet::SetBlob(const wchar_t* field, int row, const BYTE* data, std::size_t size) {
  return SetBlobAt(FindField(field), row, data, size);
}

// All SetBlob forms end here. A null data pointer is accepted only with size 0.
bool NDataModelDataSet::SetBlobAt(int index, int row, const BYTE* data, std::size_t size) {
  NDataValue* v = Cell(index, row);
  if (!v || (size && !data)) return false;
  const NFieldType type = fields_[static_cast<std::size_t>(index)].GetFieldType();
  if (type == ftInteger || type == ftFloat) return false;
  MarkChanged(*Row(row));
  qztables::MakeNull(*v);
  if (type == ftBlob) {
    // The kind is set even for size 0, so writing no bytes gives an empty BLOB and not a null
    // cell.
    v->kind = NDataValue::Kind::Blob;
    v->blob.assign(data, data + size);
  } else {
    // A text field takes the bytes through a temporary BLOB value, which Convert turns into the
    // field's kind.
    const NDataValue bytes{NDataValue::Kind::Blob, 0, 0.0, CString(), NBlob(data, data + size)};
    *v = qztables::Convert(bytes, type);
  }
  return true;
}

int NDataModelDataSet::FindRow(const wchar_t* field, const wchar_t* value, int start) const {
  const int index = FindField(field);
  if (index < 0) return 0;
  // A null value searches for the empty text, which also finds null cells in a text field, as
  // their text is empty.
  const std::wstring_view wanted(value ? value : L"");
  const bool isText = fields_[static_cast<std::size_t>(index)].GetFieldType() == ftString;
  // A start below 1 is raised to 1, and one past the last row finds nothing.
  for (int row = std::max(start, 1); row <= GetRowCount(); ++row) {
    const NDataValue& v = primary_.rows[static_cast<std::size_t>(row - 1)]->values[static_cast<std::size_t>(index)];
    // Text cells are compared in place without a conversion. Other kinds are compared by their
    // text form, so an int 12 is found by "12" but not by "012".
    if (isText ? std::wstring_view(v.text.str()) == wanted : std::wstring_view(ToText(v).str()) == wanted) return row;
  }
  return 0;
}
