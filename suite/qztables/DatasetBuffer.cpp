// Moving detached records into a set: InsertBuff and LoadRowsFrom.
#include <memory>

#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/CellValue.h"

int NDataModelDataSetBuffer::InsertBuff(int row, NDataModelRecord* record) {
  // Ownership passes in on entry, so a refused record is deleted here and the caller must not use
  // it again. The result is the 1-based position, row 0 giving 1, which leaves 0 free to mean
  // refusal.
  std::unique_ptr<NDataModelRecord> rec(record);
  if (!rec || row < 0 || row > GetRowCount() || !owner_.RecordFits(*rec)) return 0;
  if (this != &owner_.deleted_) {
    // A copy is never the stored row itself: it is saved as a new one.
    if (rec->status == NRowStatus::NotModified || rec->status == NRowStatus::DataModified)
      rec->status = NRowStatus::NewModified;
    rec->original.reset();
  }
  // Sorting and filtering read a null cell's number and text directly.
  for (NDataValue& v : rec->values)
    if (v.kind == NDataValue::Kind::Null) qztables::MakeNull(v);
  const auto at = static_cast<std::size_t>(row);
  // The order must be read before the insert shifts the rows. Put before a row of order 5, the
  // record also gets 5, so a hidden row of order 3 later merges back ahead of both.
  rec->order = at < rows.size() ? rows[at]->order : owner_.nextOrder_++;
  rows.insert(rows.begin() + row, std::move(rec));
  return row + 1;
}

namespace {

std::vector<NDataValue> Remap(const std::vector<NDataValue>& from, const std::vector<int>& map,
                              const NDataModelBaseDataSet& target, const std::vector<NDataValue>& defaults) {
  // Starting from the defaults covers target fields the source lacks. With map {2, 0} cell 0 goes
  // to field 2, cell 1 to field 0, and field 1 keeps its default.
  std::vector<NDataValue> out(defaults);
  for (std::size_t j = 0; j < map.size(); ++j) {
    const int to = map[j];
    out[static_cast<std::size_t>(to)] = qztables::Convert(from[j], target.GetField(to)->GetFieldType());
  }
  return out;
}

}  // namespace

void NDataModelDataSet::LoadRowsFrom(NDataModelDataSet& source) {
  if (&source == this) return;
  Reset();
  std::vector<int> map;
  bool identity = source.GetFieldCount() == GetFieldCount();
  for (int j = 0; j < source.GetFieldCount(); ++j) {
    const NDataField& f = *source.GetField(j);
    int to = FindField(f.GetFieldName());
    if (to < 0) {
      AddField(f.GetFieldName(), f.GetFieldType(), f.IsKey());
      to = GetFieldCount() - 1;
    }
    // Records can be moved whole only if each field has the same place and type. A field added
    // above lands beyond j, so it rules this out.
    identity = identity && to == j && GetField(to)->GetFieldType() == f.GetFieldType();
    map.push_back(to);
  }
  auto& incoming = source.primary_.rows;
  primary_.rows.reserve(incoming.size());
  if (identity) {
    for (auto& rec : incoming) primary_.rows.push_back(std::move(rec));
  } else {
    std::vector<NDataValue> defaults;
    for (const NDataField& f : fields_) defaults.push_back(qztables::DefaultValue(f.GetFieldType()));
    for (auto& rec : incoming) {
      auto out = std::make_unique<NDataModelRecord>();
      out->values = Remap(rec->values, map, *this, defaults);
      out->status = rec->status;
      // The values as last saved go through the same map, so that both lists keep the same field
      // indexes.
      if (rec->original)
        out->original = std::make_shared<const std::vector<NDataValue>>(Remap(*rec->original, map, *this, defaults));
      primary_.rows.push_back(std::move(out));
    }
  }
  for (auto& rec : primary_.rows) rec->order = nextOrder_++;
  source.Reset();
}
