/*
 * Fills six project tables from tab-separated sources. Each builder reads its file, gathers the
 * rows in an empty data set and saves that set once, after every source row was accepted. Rows
 * that belong to components name them by comname and are repeated for each id idsByName holds
 * under that name, so the map must be complete beforehand. A failure ends the chain, and tables
 * saved earlier are not undone here.
 */
#include "samples/generator/model_check_tables_builder.h"

#include <vector>

#include "samples/generator/tsv_table.h"
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"
#include "suite/qzprojdb/CAccessProject_FloorDJXSTable.h"
#include "suite/qzprojdb/CAccessProject_FloorGJXXInfoTable.h"
#include "suite/qzprojdb/CAccessProject_GraphicsResultV2Table.h"
#include "suite/qzprojdb/detail/project_schema.h"

namespace qzsample {

namespace {

// Makes a table object from a bare definition, so one builder can serve several tables.
class Access : public CAccessProject_TableBase {
 public:
  explicit Access(const qzsuite::projdb::TableDef& def) : CAccessProject_TableBase(def) {}
};

// The sources here are read with a header line, whose names choose the fields.
bool ReadSource(const BuildOptions& o, const char* name, TsvTable& t, CString& error) {
  return ReadTsv(o.sourceDir + "/" + name, true, t, error);
}

bool SaveSet(CAccessProject_TableBase& access, NDataModelDataSet& set, CString& error) {
  if (access.SaveDataSet(set)) return true;
  error = access.GetLastError();
  return false;
}

// Copies the named cells (skipping comname) into row r.
bool CopyCells(NDataModelDataSet& set, int r, const TsvTable& t, const std::vector<CString>& cells, const char* file,
               CString& error) {
  // A header name is checked even where the cell is empty, so a misspelt column fails at the first
  // row. Empty cells are not written and leave the field as InsertRow made it. Each row needs at
  // least as many cells as the header has columns.
  for (std::size_t c = 0; c < t.header.size(); ++c) {
    if (t.header[c].CompareNoCase(L"comname") == 0) continue;
    if (set.FindField(t.header[c]) < 0) {
      error.Format(L"%s: unknown field %s", CString(file), t.header[c]);
      return false;
    }
    if (!cells[c].IsEmpty()) set.SetAsString(t.header[c], r, cells[c]);
  }
  return true;
}

// A plain table: every row as it stands.
bool BuildPlain(const BuildOptions& o, const char* file, const qzsuite::projdb::TableDef& def, CString& error) {
  // Ids are taken from the file unchanged, so the file itself has to keep them unique.
  TsvTable t;
  if (!ReadSource(o, file, t, error)) return false;
  Access access(def);
  auto set = access.GetEmptyDataSet();
  for (const auto& cells : t.rows)
    if (!CopyCells(*set, set->InsertRow(0), t, cells, file, error)) return false;
  return SaveSet(access, *set, error);
}

// A table of component rows: each line for every component of its comname,
// the row id made unique by the component's place among them.
bool BuildPerComponent(const BuildOptions& o, const char* file, const qzsuite::projdb::TableDef& def,
                       const std::multimap<CString, int>& idsByName, CString& error) {
  TsvTable t;
  if (!ReadSource(o, file, t, error)) return false;
  const int name = t.Column(L"comname");
  const int idColumn = t.Column(L"id");
  // The id column is required because the row ids below are computed from it.
  if (name < 0 || idColumn < 0) {
    error.Format(L"%s: needs the columns id and comname", CString(file));
    return false;
  }
  Access access(def);
  auto set = access.GetEmptyDataSet();
  for (const auto& cells : t.rows) {
    // Equal keys of a multimap keep their insertion order, so the copies follow the order in which
    // the components were added.
    const auto [first, last] = idsByName.equal_range(cells[static_cast<std::size_t>(name)]);
    if (first == last) {
      error.Format(L"%s: no component is named %s", CString(file), cells[static_cast<std::size_t>(name)]);
      return false;
    }
    int copy = 0;
    for (auto it = first; it != last; ++it, ++copy) {
      const int r = set->InsertRow(0);
      if (!CopyCells(*set, r, t, cells, file, error)) return false;
      // Set after CopyCells, so the component's own id wins over a comid column in the file.
      set->SetAsInteger(L"comid", r, it->second);
      // Source id 7 with three components gives 700, 701 and 702. The ids stay apart only while a
      // name has at most 100 components: a copy number of 100 would turn 7 into 800, the first id
      // of source row 8.
      set->SetAsInteger(L"id", r, set->GetAsInteger(L"id", r) * 100 + copy);
      // Not every table built here need have this field. Where it exists, it repeats the new id,
      // replacing a value from the file.
      if (set->FindField(L"SortID") >= 0) set->SetAsInteger(L"SortID", r, set->GetAsInteger(L"id", r));
    }
  }
  return SaveSet(access, *set, error);
}

// Each component's lap-splice rows become its parameter "DJXS": the XML text
// of a lap-splice set.
bool BuildComponentLapSplices(const BuildOptions& o, const std::multimap<CString, int>& idsByName, CString& error) {
  TsvTable t;
  if (!ReadSource(o, "component_lap_splices.tsv", t, error)) return false;
  const int name = t.Column(L"comname");
  if (name < 0) return error = L"component_lap_splices.tsv: no comname column", false;
  // Keeps the names in order of first appearance. The map sorts by name, and walking it instead
  // would number the rows alphabetically.
  std::vector<CString> order;
  std::map<CString, std::unique_ptr<CSQLDataSet>> sets;
  for (const auto& cells : t.rows) {
    const CString& com = cells[static_cast<std::size_t>(name)];
    auto& set = sets[com];
    // A set is created at the first row of its name and found again later, so the rows of one
    // component need not be adjacent.
    if (!set) {
      set = CAccessProject_FloorDJXSTable::GetMiniDataSet();
      order.push_back(com);
    }
    if (!CopyCells(*set, set->InsertRow(0), t, cells, "component_lap_splices.tsv", error)) return false;
  }
  CAccessProject_ComParmsSet_ComIdTable access;
  auto parms = access.GetEmptyDataSet();
  // BuildComponentParams writes to the same table with ids from 1. Starting here, with 600001 as
  // the first id, keeps the two groups apart while that one has no more than 600000 rows.
  int rowId = 600000;
  for (const CString& com : order) {
    const auto [first, last] = idsByName.equal_range(com);
    if (first == last) {
      error.Format(L"component_lap_splices.tsv: no component is named %s", com);
      return false;
    }
    // Serialised once per name; all components of that name get the same text.
    const CString xml = sets[com]->SaveDataSetXMLBuf_NoDelete();
    for (auto it = first; it != last; ++it) {
      const int r = parms->InsertRow(0);
      parms->SetAsInteger(L"id", r, ++rowId);
      parms->SetAsInteger(L"comid", r, it->second);
      parms->SetAsString(L"parmname", r, L"DJXS");
      parms->SetAsString(L"parmvalue", r, xml);
      parms->SetAsString(L"parmdisplayname", r, L"搭接形式");
      parms->SetAsInteger(L"parmtype", r, 1);
      // The row id serves as sort number, which puts this row behind a component's ordinary
      // parameters, numbered from 1.
      parms->SetAsInteger(L"SortID", r, rowId);
    }
  }
  return SaveSet(access, *parms, error);
}

}  // namespace

// The builders run left to right and stop at the first that fails, whose message is left in error.
bool BuildModelCheckTables(const BuildOptions& o, const std::multimap<CString, int>& idsByName, CString& error) {
  using namespace qzsuite::projdb;
  return BuildPlain(o, "floor_rebar_info.tsv", FloorGJXXInfoTableDef(), error) &&
         BuildPlain(o, "floor_lap_splices.tsv", FloorDJXSTableDef(), error) &&
         BuildComponentLapSplices(o, idsByName, error) &&
         BuildPerComponent(o, "component_qdde.tsv", ComponentQDDETableDef(), idsByName, error) &&
         BuildPerComponent(o, "vector_parms.tsv", VectorParmsTableDef(), idsByName, error) &&
         BuildPerComponent(o, "graphics_results.tsv", GraphicsResultV2TableDef(), idsByName, error);
}

}  // namespace qzsample
