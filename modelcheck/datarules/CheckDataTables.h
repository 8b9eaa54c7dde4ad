// The project rows the data checks read: each table once per run, only the
// columns the checks use, row by row through one statement (no data set),
// the texts the checks parse parsed once. The rows keep the order a data set
// of the table would have (the table's order, and where a check sorts, the
// same stable sort), so every check sees them as before.
#pragma once
#include <unordered_map>
#include <vector>

#include "platform/acad/db/handle.h"
#include "platform/text/cstring.h"

namespace modelcheck {

struct ComponentRow {
  int id = 0;
  int floorId = 0;
  int comType = 0;
  CString name;
};

struct ParmRow {
  int comId = 0;
  int parmType = 0;
  CString name, value, display, subComType;
};

struct VectorRow {
  CString mode, value;
};

struct BillRow {
  int comId = 0;
  int sortLength = 0;  // the length of sortqdid
};

struct ResultRow {
  int comId = 0;
  AcDbHandle handle;
  CString itemName, unit;
  double quantity = 0.0;
};

struct GraphicRow {
  int comId = 0;
  CString handleText;
  AcDbHandle handle;
  int length = 0;  // cd as a number
  int count = 0;   // gs as a number
  double weight = 0.0;
};

// The component table: rows by id, and the first row of each id.
class ComponentRows {
 public:
  void Read();
  const std::vector<ComponentRow>& Rows() const { return rows_; }
  const ComponentRow* Find(int id) const;

 private:
  std::vector<ComponentRow> rows_;
  std::unordered_map<int, int> first_;
};

// The parameter table in its order (component, SortID, id).
class ParmRows {
 public:
  void Read();
  const std::vector<ParmRow>& Rows() const { return rows_; }
  // The rows whose name is exactly name, in table order (a filter on parmname).
  const std::vector<int>& Named(const wchar_t* name);
  // The component's rows in table order (empty for none).
  const std::vector<int>& OfComponent(int comId) const;

 private:
  std::vector<ParmRow> rows_;
  std::unordered_map<int, std::vector<int>> byComponent_;
  std::unordered_map<CString, std::vector<int>> byName_;
};

// The section-graph parameters by component, each in table order.
class VectorRows {
 public:
  void Read();
  const std::vector<VectorRow>& OfComponent(int comId) const;

 private:
  std::unordered_map<int, std::vector<VectorRow>> byComponent_;
};

// The bill/quota rows stable-sorted by component from the table's order;
// false when the table cannot be read.
bool ReadBillRows(std::vector<BillRow>& rows);
// The result rows stable-sorted by component from the table's order (by id).
bool ReadResultRows(std::vector<ResultRow>& rows);
// The rebar-graphics rows in the table's order (by id), with the orders of
// a stable sort by component and by handle text.
struct GraphicTable {
  std::vector<GraphicRow> rows;
  std::vector<int> byComponent, byHandle;
};
bool ReadGraphicRows(GraphicTable& table);

}  // namespace modelcheck
