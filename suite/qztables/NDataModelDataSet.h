// The suite's in-memory table: named typed fields, rows numbered from 1.
//
// Semantics the module relies on:
// - field names match regardless of case; reading an unknown field gives ""
//   (or 0), writing one is refused (false);
// - every field reads and writes as text; int and double fields convert with
//   the C runtime's leading-number rules (an int field set to "12abc" holds
//   12; an empty text makes a number cell null, which reads "" and 0); ints
//   read as "%d", doubles as the shortest text that reads back to the same
//   double, plain from 1e-5 to 1e16 ("0.1", "100000", "1e+20"); a fresh
//   row's int and double fields read 0, its text and BLOB fields are null
//   and read "";
// - a BLOB field written as text holds the text's UTF-8 bytes;
// - InsertRow(0) appends a row, InsertRow(i) inserts one before row i; both
//   return the new row's number;
// - a filter (SetFilter ... DoFilter) moves the rows it hides into the filter
//   buffer (eBufferFlag 2); ResetFilter brings them back in their places; rows
//   inserted while a filter is in force stay visible;
// - Sort is stable over the sort fields (AddSortField flag 1 ascending,
//   0 descending); number fields compare as numbers, texts by code point, a
//   null as its read value ("" or 0);
// - each row carries its state (new, changed, unchanged) and deleted rows
//   wait in the delete buffer (eBufferFlag 1) until the next save clears
//   them (ResetUpdate);
// - a client that keeps what it derived from some fields (the formula engine
//   keeps its variables and their graph) asks the set what changed since it
//   last looked (WatchField, ChangeMark, ForEachChangeSince) instead of
//   reading every row again.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CSqliteDataBase;

// Field type codes of the suite (3 int, 15 text as its item sets define them).
enum NFieldType : int {
  ftInteger = 3,
  ftFloat = 6,
  ftString = 15,
  ftBlob = 16,
};

enum class NRowStatus { NotModified, DataModified, New, NewModified };

using NBlob = std::vector<BYTE>;

class NDataField {
 public:
  NDataField(CString name, NFieldType type, bool key = false)
      : name_(std::move(name)), type_(type), key_(key) {}
  const CString& GetFieldName() const { return name_; }
  NFieldType GetFieldType() const { return type_; }
  bool IsKey() const { return key_; }
  // The spelling is the suite's: true for a field stored as a byte buffer.
  bool IsUpdateAsBlobFiled() const { return type_ == ftBlob; }

 private:
  CString name_;
  NFieldType type_;
  bool key_;
};

// A cell's bytes: one pointer, none while empty, so that cells of the other
// kinds carry no buffer of their own. Reads and compares as the bytes.
class NCellBytes {
 public:
  NCellBytes() = default;
  NCellBytes(const NBlob& bytes) { assign(bytes.data(), bytes.data() + bytes.size()); }
  NCellBytes(const NCellBytes& o) { assign(o.data(), o.data() + o.size()); }
  NCellBytes(NCellBytes&&) noexcept = default;
  NCellBytes& operator=(const NCellBytes& o) {
    if (this != &o) assign(o.data(), o.data() + o.size());
    return *this;
  }
  NCellBytes& operator=(NCellBytes&&) noexcept = default;

  void assign(const BYTE* first, const BYTE* last) {
    if (first == last) bytes_.reset();
    else bytes_ = std::make_unique<NBlob>(first, last);
  }
  void clear() { bytes_.reset(); }
  bool empty() const { return !bytes_ || bytes_->empty(); }
  std::size_t size() const { return bytes_ ? bytes_->size() : 0; }
  const BYTE* data() const { return bytes_ ? bytes_->data() : nullptr; }
  const BYTE* begin() const { return data(); }
  const BYTE* end() const { return data() + size(); }
  NBlob ToBlob() const { return bytes_ ? *bytes_ : NBlob(); }
  friend bool operator==(const NCellBytes& a, const NCellBytes& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  std::unique_ptr<NBlob> bytes_;
};

// One value: null, an int, a double, a text or a byte buffer. A cell of an
// int field holds Int or Null, of a double field Float or Null, of a text
// field Text or Null, of a BLOB field Blob or Null; a null cell keeps i, d,
// text and blob at their empty values. A cell takes 64 bytes (the bytes of a
// BLOB live apart) and starts a cache line, so that reading one cell of a
// row reads one line.
struct alignas(64) NDataValue {
  enum class Kind { Null, Int, Float, Text, Blob } kind = Kind::Null;
  long long i = 0;
  double d = 0.0;
  CString text;
  NCellBytes blob;
};

// A detached row, as CloneRecord hands it out and InsertBuff takes it back.
// It starts a cache line, so that its cells' place and its order are read
// together.
class alignas(64) NDataModelRecord {
 public:
  std::vector<NDataValue> values;
  NRowStatus status = NRowStatus::New;
  // The values as last saved, taken at the first change of an unchanged row,
  // so that a save finds the stored row by its old key.
  std::shared_ptr<const std::vector<NDataValue>> original;
  // The row's place among all rows when the filter was last applied;
  // ResetFilter merges the hidden rows back by it.
  long long order = 0;
};

class NDataModelDataSet;

// One of the set's row buffers (primary, delete, filter).
class NDataModelDataSetBuffer {
 public:
  explicit NDataModelDataSetBuffer(NDataModelDataSet& owner) : owner_(owner) {}
  int GetRowCount() const { return static_cast<int>(rows.size()); }
  // Puts a detached record into this buffer directly below `row` (0 = first);
  // the buffer takes ownership. Returns the record's new row number, or 0
  // when the record does not fit the set's fields or the row is out of range
  // (it is then deleted). A record put into the primary or filter buffer is
  // a row the store does not hold yet: the next save inserts it.
  int InsertBuff(int row, NDataModelRecord* record);

  std::vector<std::unique_ptr<NDataModelRecord>> rows;

 private:
  NDataModelDataSet& owner_;
};

class NDataModelBaseDataSet {
 public:
  virtual ~NDataModelBaseDataSet() = default;
  // Adds a field; false when the name is empty or already present (any case).
  bool AddField(const CString& name, NFieldType type, bool key = false);
  int GetFieldCount() const { return static_cast<int>(fields_.size()); }
  const NDataField* GetField(int index) const;
  const NDataField* GetField(const wchar_t* name) const;
  // Field index by name regardless of case; -1 when absent.
  int FindField(const wchar_t* name) const;
  CString GetFieldName(int index) const;

 protected:
  // Called after a field is appended, so that rows can grow a cell.
  virtual void OnFieldAdded(int index) {}

  std::vector<NDataField> fields_;
  std::vector<std::pair<std::wstring, int>> index_;  // folded name -> field, sorted
};

class NDataModelDataSet : public NDataModelBaseDataSet {
 public:
  enum eBufferFlag { ePrimary = 0, eDelete = 1, eFilter = 2 };

  NDataModelDataSet();
  NDataModelDataSet(const NDataModelDataSet&) = delete;
  NDataModelDataSet& operator=(const NDataModelDataSet&) = delete;
  ~NDataModelDataSet() override;

  // A new set with the same fields and, when withRows, copies of the visible
  // rows (with their states).
  std::unique_ptr<NDataModelDataSet> CloneStructure(bool withRows = false) const;

  // Rows.
  int GetRowCount() const;  // visible rows
  int GetRowCount(eBufferFlag buffer) const;
  // 0 (or the row count + 1) appends; returns the new row number, 0 on a bad row.
  int InsertRow(int beforeRow);
  bool DeleteRow(int row);       // moves the row into the delete buffer (new rows vanish)
  void Reset();                  // empties every buffer, keeps the fields
  // The non-const form hands out the rows themselves, so the set can no
  // longer tell a watcher what changed (see ForEachChangeSince).
  NDataModelDataSetBuffer& GetBuffer(eBufferFlag buffer = ePrimary);
  const NDataModelDataSetBuffer& GetBuffer(eBufferFlag buffer = ePrimary) const;
  // A detached copy of a visible row; the caller owns it, nullptr on a bad
  // row. Flag 0 keeps the row's state; any other flag makes the copy a new row.
  NDataModelRecord* CloneRecord(int row, int flag = 0) const;
  // Empties this set (every buffer) and takes the visible rows of source,
  // which is left without rows; a set given itself stays as it is. Fields
  // are matched by name; fields this set lacks are added after its own; a
  // value whose field type differs here is converted through its text form.
  void LoadRowsFrom(NDataModelDataSet& source);

  // Cells by field name or index (index from 0), row from 1.
  CString GetAsString(const wchar_t* field, int row) const;
  CString GetAsString(int field, int row) const;
  int GetAsInteger(const wchar_t* field, int row) const;
  int GetAsInteger(int field, int row) const;
  double GetAsFloat(const wchar_t* field, int row) const;
  double GetAsFloat(int field, int row) const;
  bool IsNull(const wchar_t* field, int row) const;
  bool IsNull(int field, int row) const;
  bool SetAsString(const wchar_t* field, int row, const wchar_t* text);
  bool SetAsString(int field, int row, const wchar_t* text);
  bool SetAsInteger(const wchar_t* field, int row, int value);
  bool SetAsInteger(int field, int row, int value);
  bool SetAsFloat(const wchar_t* field, int row, double value);
  bool SetAsFloat(int field, int row, double value);
  bool SetNull(const wchar_t* field, int row);
  bool SetNull(int field, int row);
  // BLOB fields give and take their bytes; text fields their UTF-8 bytes;
  // number fields refuse (false).
  bool GetBlob(const wchar_t* field, int row, NBlob& out) const;
  bool GetBlob(int field, int row, NBlob& out) const;
  bool SetBlob(const wchar_t* field, int row, const NBlob& data);
  bool SetBlob(int field, int row, const NBlob& data);
  bool SetBlob(const wchar_t* field, int row, const BYTE* data, std::size_t size);

  // Row states for the next save.
  NRowStatus GetRowStatus(int row, eBufferFlag buffer = ePrimary) const;
  void SetRowStatus(int row, NRowStatus status, eBufferFlag buffer = ePrimary);
  // After a successful save: every row unchanged, the delete buffer emptied.
  void ResetUpdate();

  // Filter: conditions are ANDed; op is one of = <> < <= > >= (text compare,
  // numeric for int and double fields). Unknown fields or ops make
  // SetFilter return false and add nothing.
  bool SetFilter(const wchar_t* field, const wchar_t* op, const wchar_t* value);
  void ClearFilter();  // drops the conditions without touching the buffers
  void DoFilter();     // brings hidden rows back, then hides what fails
  void ResetFilter(int flag = 1);  // brings every hidden row back; flag 1 also drops the conditions
  bool IsFiltered() const;  // conditions set or rows hidden

  // Sort: stable over the sort fields, in the order they were added.
  void ResetSortField();
  bool AddSortField(const wchar_t* field, int ascending = 1);
  void Sort();

  // Search: first visible row from `start` whose field equals value as text; 0 when none.
  int FindRow(const wchar_t* field, const wchar_t* value, int start = 1) const;

  // The whole set, fields and visible rows, as XML text, and back.
  // Loading refuses DTDs and entities, and texts over the size bound;
  // on a refusal the set is left without rows (its own fields kept), false
  // is returned and GetLastError tells why. The element structure is
  // described in dataset_xml_format.h.
  CString SaveDataSetXMLBuf_NoDelete() const;
  bool LoadDataSetXMLBuf(const wchar_t* xml, int flag = 0);
  static constexpr std::size_t kMaxXmlBytes = 64u * 1024u * 1024u;
  static constexpr int kMaxXmlDepth = 16;

  // Why the last load (XML, buffer or database) was refused; "" after a success.
  const CString& GetLastError() const { return lastError_; }

  // Change tracking. A change of the visible rows is a cell written (by
  // SetAs..., SetNull, SetBlob) in a watched field, a row inserted or a row
  // deleted; the set keeps the last kMaxChanges of them. Everything else that
  // alters the visible rows (sort, filter, reset, loads, AddField, the rows
  // handed out by the non-const GetBuffer) cannot be told as changes; a cell
  // written straight into a record (rows[i]->values[k]) is not seen at all,
  // so code that does so asks for the buffer through the non-const GetBuffer.
  struct Change {
    enum Kind : std::uint8_t { Write, Insert, Delete } kind;
    int field;  // Write only
    int row;    // the row written, inserted (its new number) or deleted (its old one)
  };
  static constexpr std::size_t kMaxChanges = 1024;
  // Starts keeping writes of the field (index from 0); unknown fields are ignored.
  void WatchField(int field);
  // A mark to ask ForEachChangeSince from.
  std::uint64_t ChangeMark() const { return changeSeq_; }
  // Calls seen(change) for every change after mark, oldest first, and returns
  // true; returns false, calling nothing, when the set cannot tell them all.
  template <class F>
  bool ForEachChangeSince(std::uint64_t mark, F&& seen) const;
  // A number no other set of this process has had; a client tells sets by it.
  std::uint64_t Identity() const { return identity_; }

 protected:
  void SetLastError(const CString& text) const { lastError_ = text; }
  NDataModelRecord* Row(int row);
  const NDataModelRecord* Row(int row) const;
  NDataValue* Cell(int field, int row);
  const NDataValue* Cell(int field, int row) const;
  void MarkChanged(NDataModelRecord& rec);
  NDataModelRecord* NewRecord() const;
  void OnFieldAdded(int index) override;
  // True when the record has one value per field, each of the field's kind.
  bool RecordFits(const NDataModelRecord& rec) const;

 private:
  friend class NDataModelDataSetBuffer;
  enum class FilterOp { Eq, Ne, Lt, Le, Gt, Ge };
  struct Condition {
    int field;
    FilterOp op;
    CString value;
    long long intValue;  // the value read as an integer, when it is one
    bool valueIsInt;
    double number;  // the value read with _wtof
  };
  bool SetBlobAt(int field, int row, const BYTE* data, std::size_t size);
  NDataModelDataSetBuffer& BufferOf(eBufferFlag buffer);
  // Records a change for the watchers, or that the rows changed untold.
  void Changed(Change::Kind kind, int field, int row);
  void ChangedUntold();
  bool Watched(int field) const {
    return field >= 0 && static_cast<std::size_t>(field) < watched_.size() && watched_[static_cast<std::size_t>(field)];
  }
  bool Holds(const Condition& c, const NDataValue& v) const;
  bool Matches(const NDataModelRecord& rec) const;
  // Merges the filter buffer back into the primary buffer by row order.
  void RestoreHidden();

  NDataModelDataSetBuffer primary_;
  NDataModelDataSetBuffer deleted_;
  NDataModelDataSetBuffer filtered_;
  std::vector<Condition> filter_;
  std::vector<std::pair<int, bool>> sort_;
  // DoFilter's scratch, kept so that each filter allocates nothing.
  std::vector<const NDataValue*> filterCells_;
  std::vector<unsigned char> filterKeep_;
  long long nextOrder_ = 0;  // order of the next appended row
  mutable CString lastError_;
  // The change journal, sized when a field is first watched: the change
  // numbered s (from 1) sits at changes_[(s - 1) % kMaxChanges]; changes up
  // to untoldSeq_ cannot be told.
  std::vector<Change> changes_;
  std::vector<bool> watched_;
  bool watching_ = false;
  std::uint64_t changeSeq_ = 0;
  std::uint64_t untoldSeq_ = 0;
  std::uint64_t identity_;
};

template <class F>
bool NDataModelDataSet::ForEachChangeSince(std::uint64_t mark, F&& seen) const {
  if (mark > changeSeq_ || mark < untoldSeq_ || changeSeq_ - mark > kMaxChanges) return false;
  for (std::uint64_t s = mark + 1; s <= changeSeq_; ++s) seen(changes_[static_cast<std::size_t>((s - 1) % kMaxChanges)]);
  return true;
}

// A set whose fields a subclass defines (InitFieldStr), as the suite's item sets do.
class NDbDataSet : public NDataModelDataSet {
 public:
  // Defines the fields, once; a second call does nothing.
  void EnsureFields();
  // Adds the subclass's fields and returns the field count.
  virtual int InitFieldStr() = 0;

 private:
  bool initialised_ = false;
};

// A set read from and saved to one table of an SQLite database. A subclass
// may declare its fields, key and table name in InitFieldStr.
class CSQLDataSet : public NDbDataSet {
 public:
  int InitFieldStr() override { return GetFieldCount(); }

  CString tableName;  // the table the set came from
  void SetTableName(const CString& name) { tableName = name; }
  const CString& GetTableName() const { return tableName; }
  // The first field marked as key; "" when none.
  CString GetKeyFieldName() const;

  // Reads every row of the table (its fields first defined by EnsureFields);
  // false with the error text when the table cannot be read, the set then
  // unchanged.
  bool LoadFromTable(CSqliteDataBase& db, CString* error = nullptr);
  // Writes the set's changes to the table by its key field, in one
  // transaction (see CSqliteDataSetIO::Save).
  bool SaveToTable(CSqliteDataBase& db, CString* error = nullptr);
};

// A set that converts to and from one byte buffer (stored in BLOB cells).
// The buffer format is described in storage_format.h.
class CQZ_StorageDataSet : public NDataModelDataSet {
 public:
  // The buffer holds the fields and the visible rows; false (set left
  // without rows, its own fields kept) when the buffer is not a storage-set
  // buffer.
  bool Buffer2DataSet(const NBlob& buffer);
  bool DataSet2Buffer(NBlob& buffer) const;
};
