/*
 * Serves section graphs from two sources behind one set of calls: the id alone decides between the
 * project's VectorGraph table and the rows of VectorGraphs.tsv. System parameters are rewritten
 * into the line form of the project's data, so GetVectorParms can fetch through GetSLVectorData
 * and parse with ParmsFromData whatever the origin. InsertVector2Project adds project graphs under
 * fresh ids.
 */
#include "suite/qzprojdb/CProject_ManageVectorGraph.h"

#include <algorithm>
#include <sstream>

#include "platform/text/crt.h"

#include "suite/qzprojdb/CProject_ComponentExtraTables.h"
#include "suite/qzprojdata/SysDataTable.h"
#include "suite/qzprojdb/detail/component_tool_tables.h"
#include "suite/qzprojdb/detail/project_connection.h"
#include "suite/qztables/CSqliteDBStmt.h"

using F = CProject_VectorParmsTable::CFieldInfo;
using qzsuite::projdb::ProjectConnection;

namespace {

// The two fields are added even when no row follows, so a graph without parameters gives an empty
// set and not a null one.
std::unique_ptr<CSQLDataSet> EmptyParms() {
  auto set = std::make_unique<CSQLDataSet>();
  set->AddField(F::parmname, ftString);
  set->AddField(F::parmvalue, ftString);
  return set;
}

// The system graph's row of VectorGraphs.tsv, or -1.
int SystemRow(const CSysDataTable& t, int id) {
  // The comparison is on text: 7 matches a cell "7" but not "07". The first matching row wins.
  for (int r = 0; r < t.RowCount(); ++r)
    if (t.Cell(r, L"vectorid").str() == std::to_wstring(id)) return r;
  return -1;
}

// One project graph's columns; false when absent or no project is open.
struct ProjectGraph {
  int comType = 0;
  CString name, bz;
  std::vector<BYTE> info, data;
};

bool ReadProjectGraph(int id, ProjectGraph& g) {
  // Stays in scope until the columns are copied out, because db and st work on its connection.
  auto use = ProjectConnection::Instance().Acquire();
  CSqliteDataBase* db = use.Db();
  CString why;
  // A failure here looks the same to the caller as an absent graph; the text in why is dropped.
  if (!db || !qzsuite::projdb::EnsureComponentToolTables(*db, why)) return false;
  CSqliteDBStmt st(*db);
  if (!st.Prepare(L"SELECT comtype, name, bz, info, data FROM VectorGraph WHERE id = ?1") || !st.Bind_Int(1, id) ||
      st.Step() != CSqliteDBStmt::eRow)
    return false;
  g.comType = st.GetInt(0);
  g.name = st.GetText(1);
  g.bz = st.GetText(2);
  g.info = st.GetBlob(3);
  g.data = st.GetBlob(4);
  return true;
}

// A system graph's parms "b=500;h=500" as data lines.
std::string SystemData(const CString& parms) {
  std::string out;
  std::wstring rest = parms.str();
  while (!rest.empty()) {
    // Without a further semicolon substr takes all that is left and rest becomes empty, which ends
    // the loop. "b=500;h=500" turns into the line b, tab, 500 and the line h, tab, 500.
    const std::size_t semi = rest.find(L';');
    const std::wstring item = rest.substr(0, semi);
    rest = semi == std::wstring::npos ? std::wstring() : rest.substr(semi + 1);
    const std::size_t eq = item.find(L'=');
    // Passes over the empty piece after a closing semicolon and pieces without "=". Only the first
    // "=" splits, so a value may contain others.
    if (item.empty() || eq == std::wstring::npos) continue;
    out += CString(item.substr(0, eq)).ToUtf8() + "\t" + CString(item.substr(eq + 1)).ToUtf8() + "\n";
  }
  return out;
}

}  // namespace

std::string CProject_ManageVectorGraph::ParmsToData(const NDataModelDataSet& set) {
  std::string out;
  // Rows count from 1 up to and including GetRowCount(). Nothing is escaped, so a name must hold
  // no tab and neither text a newline if ParmsFromData is to read the same rows back.
  for (int r = 1; r <= set.GetRowCount(); ++r)
    out += set.GetAsString(F::parmname, r).ToUtf8() + "\t" + set.GetAsString(F::parmvalue, r).ToUtf8() + "\n";
  return out;
}

std::unique_ptr<CSQLDataSet> CProject_ManageVectorGraph::ParmsFromData(const std::string& data) {
  auto set = EmptyParms();
  std::istringstream in(data);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    // The first tab splits, so later tabs stay in the value. A line without a tab is dropped,
    // while a name with an empty value is kept.
    if (line.empty() || tab == std::string::npos) continue;
    const int r = set->InsertRow(0);
    set->SetAsString(F::parmname, r, CString(line.substr(0, tab)));
    set->SetAsString(F::parmvalue, r, CString(line.substr(tab + 1)));
  }
  return set;
}

int CProject_ManageVectorGraph::GetSLVectorName(int id, CString& name) {
  if (IsProjectGraph(id)) {
    ProjectGraph g;
    if (!ReadProjectGraph(id, g)) return 0;
    name = g.name;
    return 1;
  }
  const auto t = CSysDataTable::Get(L"VectorGraphs.tsv");
  const int r = SystemRow(*t, id);
  if (r < 0) return 0;
  name = t->Cell(r, L"name");
  return 1;
}

int CProject_ManageVectorGraph::GetSLVectorInfo(int id, CSLVectorInfo*& record) {
  record = nullptr;
  // Owned here until the lookup has succeeded: an early return frees it and leaves record null,
  // and release() hands it to the caller at the end.
  auto info = std::make_unique<CSLVectorInfo>();
  info->id = id;
  if (IsProjectGraph(id)) {
    ProjectGraph g;
    if (!ReadProjectGraph(id, g)) return -1;
    info->comType = g.comType;
    info->name = g.name;
    info->block = std::move(g.info);
  } else {
    const auto t = CSysDataTable::Get(L"VectorGraphs.tsv");
    const int r = SystemRow(*t, id);
    if (r < 0) return -1;
    // A system row supplies no graphic block, so block stays empty on this branch.
    info->comType = _wtoi(t->Cell(r, L"comtype"));
    info->name = t->Cell(r, L"name");
  }
  record = info.release();
  return 1;
}

int CProject_ManageVectorGraph::GetSLVectorData(int id, BYTE*& data, int& size) {
  data = nullptr;
  size = 0;
  std::string bytes;
  if (IsProjectGraph(id)) {
    ProjectGraph g;
    if (!ReadProjectGraph(id, g)) return -1;
    bytes.assign(g.data.begin(), g.data.end());
  } else {
    const auto t = CSysDataTable::Get(L"VectorGraphs.tsv");
    const int r = SystemRow(*t, id);
    if (r < 0) return -1;
    bytes = SystemData(t->Cell(r, L"parms"));
  }
  // One byte more than size, set to zero below, so the data also ends like a C string and an empty
  // graph still yields a buffer. size leaves that byte out.
  data = new BYTE[bytes.size() + 1];
  std::copy(bytes.begin(), bytes.end(), data);
  data[bytes.size()] = 0;
  size = static_cast<int>(bytes.size());
  return 1;
}

int CProject_ManageVectorGraph::InsertVector2Project(int comType, const CString& name, CMemFile& data,
                                                     const BYTE* block, int length, const CString& bz, int& newId,
                                                     int& second) {
  second = 0;
  std::vector<BYTE> bytes(static_cast<std::size_t>(data.GetLength()));
  data.SeekToBegin();
  // An empty file skips the read, and a short read fails before the database is touched.
  if (!bytes.empty() && data.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) return 0;
  std::vector<BYTE> info;
  if (block && length > 0) info.assign(block, block + length);
  // Held until the return, so another thread cannot insert between the reading of the highest id
  // and the writing of the new row.
  auto use = ProjectConnection::Instance().Acquire();
  CSqliteDataBase* db = use.Db();
  CString why;
  if (!db || !qzsuite::projdb::EnsureComponentToolTables(*db, why)) return 0;
  // A new id past every project graph the project names, also those that
  // only the components' section parameters name.
  int last = kFirstProjectId - 1;
  {
    CSqliteDBStmt ids(*db);
    if (!ids.Prepare(L"SELECT max(coalesce((SELECT max(id) FROM VectorGraph), 0), "
                     L"coalesce((SELECT max(vectorid) FROM VectorParms), 0))") ||
        ids.Step() != CSqliteDBStmt::eRow)
      return 0;
    // With no project graph named, last stays 9999999 and the new id is 10000000; with 10000004 as
    // the highest it is 10000005. Smaller system ids found in VectorParms cannot pull it below the
    // project range.
    last = std::max(last, ids.GetInt(0));
  }
  CSqliteDBStmt st(*db);
  if (!st.Prepare(L"INSERT INTO VectorGraph (id, comtype, name, bz, info, data) VALUES (?1, ?2, ?3, ?4, ?5, ?6)") ||
      !st.Bind_Int(1, last + 1) || !st.Bind_Int(2, comType) || !st.Bind_Text(3, name) ||
      !st.Bind_Text(4, bz) || !st.Bind_Blob(5, info) || !st.Bind_Blob(6, bytes) || st.Step() != CSqliteDBStmt::eDone)
    return 0;
  // Set only after the insert succeeded; on a failure newId keeps the caller's value, whereas
  // second is already 0.
  newId = static_cast<int>(db->LastInsertRowId());
  return 1;
}

int CProject_ManageVectorGraph::GetSLVectorBzInfo(int id, CString& text) {
  CString bz;
  if (IsProjectGraph(id)) {
    ProjectGraph g;
    if (!ReadProjectGraph(id, g)) return 0;
    bz = g.bz;
  } else {
    const auto t = CSysDataTable::Get(L"VectorGraphs.tsv");
    const int r = SystemRow(*t, id);
    if (r < 0) return 0;
    bz = t->Cell(r, L"bz");
  }
  // An empty remark counts as none, and text is then left as it was.
  if (bz.IsEmpty()) return 0;
  text = bz;
  return 1;
}

std::unique_ptr<CSQLDataSet> CProject_ManageVectorGraph::GetVectorParms(int id) {
  BYTE* data = nullptr;
  int size = 0;
  if (GetSLVectorData(id, data, size) != 1) return nullptr;
  // Takes over the new[] buffer before parsing, so it is freed even if parsing throws. The string
  // is built from size, which keeps the closing zero byte out.
  std::unique_ptr<BYTE[]> owned(data);
  return ParmsFromData(std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size)));
}
