// The suite's in-memory table: named typed fields, rows numbered from 1.
//
// Semantics the module relies on:
// - field names match regardless of case; reading an unknown field gives ""
//   (or 0), writing one is refused (false);
// - every field reads and writes as text; int and double fields convert with
//   the C runtime's leading-number rules; a fresh row's int fields read 0;
// - InsertRow(0) appends a row, InsertRow(i) inserts one before row i; both
//   return the new row's number;
// - a filter (SetFilter ... DoFilter) moves the rows it hides into the filter
//   buffer (eBufferFlag 2); ResetFilter brings them back; rows inserted while
//   a filter is in force stay visible;
// - Sort is stable over the sort fields (AddSortField flag 1 ascending,
//   0 descending);
// - each row carries its state (new, changed, unchanged) and deleted rows
//   wait in the delete buffer (eBufferFlag 1) until the next save clears
//   them (ResetUpdate).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"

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

// One value: null, an int, a double, a text or a byte buffer.
struct NDataValue {
  enum class Kind { Null, Int, Float, Text, Blob } kind = Kind::Null;
  long long i = 0;
  double d = 0.0;
  CString text;
  NBlob blob;
};

// A detached row, as CloneRecord hands it out and InsertBuff takes it back.
class NDataModelRecord {
 public:
  std::vector<NDataValue> values;
  NRowStatus status = NRowStatus::New;
};

class NDataModelDataSet;

// One of the set's row buffers (primary, delete, filter).
class NDataModelDataSetBuffer {
 public:
  explicit NDataModelDataSetBuffer(NDataModelDataSet& owner) : owner_(owner) {}
  int GetRowCount() const { return static_cast<int>(rows.size()); }
  // Puts a detached record into this buffer directly below `row` (0 = first);
  // the buffer takes ownership. Returns the record's new row number, or 0
  // when the record does not fit the set's fields (it is then deleted).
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

  // A new set with the same fields and, when withRows, copies of the visible rows.
  std::unique_ptr<NDataModelDataSet> CloneStructure(bool withRows = false) const;

  // Rows.
  int GetRowCount() const;  // visible rows
  int GetRowCount(eBufferFlag buffer) const;
  int InsertRow(int beforeRow);  // 0 appends; returns the new row number, 0 on a bad row
  bool DeleteRow(int row);       // moves the row into the delete buffer (new rows vanish)
  void Reset();                  // empties every buffer, keeps the fields
  NDataModelDataSetBuffer& GetBuffer(eBufferFlag buffer = ePrimary);
  const NDataModelDataSetBuffer& GetBuffer(eBufferFlag buffer = ePrimary) const;
  // A detached copy of a visible row (flag as the suite passes it; 0 keeps the state).
  NDataModelRecord* CloneRecord(int row, int flag = 0) const;

  // Cells by field name or index (index from 0), row from 1.
  CString GetAsString(const wchar_t* field, int row) const;
  CString GetAsString(int field, int row) const;
  int GetAsInteger(const wchar_t* field, int row) const;
  int GetAsInteger(int field, int row) const;
  double GetAsFloat(const wchar_t* field, int row) const;
  double GetAsFloat(int field, int row) const;
  bool IsNull(const wchar_t* field, int row) const;
  bool SetAsString(const wchar_t* field, int row, const wchar_t* text);
  bool SetAsString(int field, int row, const wchar_t* text);
  bool SetAsInteger(const wchar_t* field, int row, int value);
  bool SetAsInteger(int field, int row, int value);
  bool SetAsFloat(const wchar_t* field, int row, double value);
  bool SetAsFloat(int field, int row, double value);
  bool SetNull(const wchar_t* field, int row);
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
  bool IsFiltered() const;

  // Sort: stable over the sort fields, in the order they were added.
  void ResetSortField();
  bool AddSortField(const wchar_t* field, int ascending = 1);
  void Sort();

  // Search: first visible row from `start` whose field equals value as text; 0 when none.
  int FindRow(const wchar_t* field, const wchar_t* value, int start = 1) const;

  // The whole set, fields and visible rows, as XML text, and back.
  // Loading refuses DTDs and entities, and texts over the size bound;
  // on a refusal the set is left empty and false is returned.
  CString SaveDataSetXMLBuf_NoDelete() const;
  bool LoadDataSetXMLBuf(const wchar_t* xml, int flag = 0);
  static constexpr std::size_t kMaxXmlBytes = 64u * 1024u * 1024u;

 protected:
  NDataModelRecord* Row(int row);
  const NDataModelRecord* Row(int row) const;
  NDataValue* Cell(int field, int row);
  const NDataValue* Cell(int field, int row) const;
  void MarkChanged(NDataModelRecord& rec);
  NDataModelRecord* NewRecord() const;

 private:
  friend class NDataModelDataSetBuffer;
  struct Condition {
    int field;
    std::wstring op;
    CString value;
  };
  NDataModelDataSetBuffer primary_;
  NDataModelDataSetBuffer deleted_;
  NDataModelDataSetBuffer filtered_;
  std::vector<Condition> filter_;
  std::vector<std::pair<int, bool>> sort_;
};

// A set whose fields a subclass defines (InitFieldStr), as the suite's item sets do.
class NDbDataSet : public NDataModelDataSet {
 public:
  // Defines the fields, once; a second call does nothing.
  void EnsureFields();

 protected:
  virtual void InitFieldStr() = 0;

 private:
  bool initialised_ = false;
};

// A set read from and saved to one table of an SQLite database.
class CSQLDataSet : public NDataModelDataSet {
 public:
  CString tableName;  // the table the set came from
};

// A set that converts to and from one byte buffer (stored in BLOB cells).
class CQZ_StorageDataSet : public NDataModelDataSet {
 public:
  // The buffer holds the fields and the visible rows; false (set left empty)
  // when the buffer is not a storage-set buffer.
  bool Buffer2DataSet(const NBlob& buffer);
  bool DataSet2Buffer(NBlob& buffer) const;
};
