/*
 * Fills the open project from tab-separated sources, one builder per table or group of tables.
 * Most steps follow one path: read the file, copy its rows into an empty data set, add generated
 * ids and sort numbers, save. Data passes between builders in two ways: through idsByName, which
 * maps a component name to its ids, and through the project itself, which some builders query for
 * rows saved earlier. The order in FillSampleProject therefore matters. The first failure ends the
 * run with its text in error, and what was already saved is left for the caller to discard.
 */
#include "samples/generator/sample_project_builder.h"

#include <cmath>
#include <algorithm>
#include <map>

#include "platform/text/crt.h"
#include "samples/generator/model_check_tables_builder.h"
#include "samples/generator/tsv_table.h"
#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CAccessProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzprojdb/CAccessProject_LiangBanZsTable.h"
#include "suite/qzprojdb/CAccessProject_ResultTable.h"
#include "suite/qzprojdb/CAccessProject_SwlResultTable.h"
#include "suite/qzprojdb/CAccessProject_QDXMAttTable.h"
#include "suite/qzprojdb/CAccessProject_QD_ResultTable.h"

namespace qzsample {

namespace {

using Floor = CProject_FloorTable::CFieldInfo;
using Com = CProject_ComponentsTable::CFieldInfo;
using Parm = CProject_ComParmsSet_ComIdTable::CFieldInfo;
using Item = CProject_EditOtherItemTable::CFieldInfo;
using Info = CProject_ProjectInfoTable::CFieldInfo;

// Lets a check set its message and return false in a single statement.
bool Refuse(CString& error, const wchar_t* why) {
  error = why;
  return false;
}

// floors.tsv and components.tsv are read without a header, so their columns go by position; the
// other sources name their fields in the first row.
bool Read(const BuildOptions& o, const char* name, bool withHeader, TsvTable& t, CString& error) {
  return ReadTsv(o.sourceDir + "/" + name, withHeader, t, error);
}

bool Save(CAccessProject_TableBase& access, NDataModelDataSet& set, CString& error) {
  if (access.SaveDataSet(set)) return true;
  error = access.GetLastError();
  return false;
}

// Every column of the header that the set has, as text; other columns are
// an error unless the caller handles them (skip).
bool FillRow(NDataModelDataSet& set, int row, const TsvTable& t, const std::vector<CString>& cells,
             const std::vector<CString>& skip, CString& error) {
  // A name in skip need not be a field of the set, and it is compared without regard to case. As
  // in CopyCells, an empty cell leaves its field untouched, and the header is checked on each row,
  // so a file without data rows passes with any header.
  for (std::size_t c = 0; c < t.header.size(); ++c) {
    bool skipped = false;
    for (const auto& s : skip) skipped = skipped || s.CompareNoCase(t.header[c]) == 0;
    if (skipped) continue;
    if (set.FindField(t.header[c]) < 0) {
      error.Format(L"unknown field %s", t.header[c]);
      return false;
    }
    if (!cells[c].IsEmpty()) set.SetAsString(t.header[c].GetString(), row, cells[c]);
  }
  return true;
}

bool BuildFloors(const BuildOptions& o, CString& error) {
  TsvTable t;
  if (!Read(o, "floors.tsv", false, t, error)) return false;
  CAccessProject_FloorTable access;
  auto set = access.GetEmptyDataSet();
  for (const auto& cells : t.rows) {
    // Without a header nothing else here fixes the row length, so it is checked before cells[4] is
    // read. Extra cells are ignored.
    if (cells.size() < 5) return Refuse(error, L"floors.tsv: a floor needs id, show id, name, height and elevation");
    const int r = set->InsertRow(0);
    set->SetAsInteger(Floor::id, r, _wtoi(cells[0]));
    set->SetAsInteger(Floor::showid, r, _wtoi(cells[1]));
    set->SetAsString(Floor::lcmc, r, cells[2]);
    // _wtoi drops a fraction: "3600.5" is stored as 3600, while ReadSampleFloors keeps it as a
    // double.
    set->SetAsInteger(Floor::cg, r, _wtoi(cells[3]));
    // The file gives metres and the field takes whole millimetres: "3.6" becomes 3600. lround
    // keeps a product that falls just below a whole number from being cut to one less, and it also
    // rounds negative elevations to the nearest.
    set->SetAsInteger(Floor::ldmbg, r, static_cast<int>(std::lround(_wtof(cells[4]) * 1000.0)));
  }
  return Save(access, *set, error);
}

// Writes the component rows and collects idsByName for the later builders. Names may repeat, which
// is why it is a multimap: a row given for a name then applies to all its components.
bool BuildComponents(const BuildOptions& o, std::multimap<CString, int>& idsByName, CString& error) {
  TsvTable t;
  if (!Read(o, "components.tsv", false, t, error)) return false;
  CAccessProject_ComponentsTable access;
  auto set = access.GetEmptyDataSet();
  int order = 0;
  for (const auto& cells : t.rows) {
    if (cells.size() < 4) return Refuse(error, L"components.tsv: a component needs id, floor, type and name");
    // Axis lines and slab rebar are drawn, but are no components.
    if (cells.size() > 4 && (cells[4] == L"axis" || cells[4] == L"slabbar")) continue;
    const int r = set->InsertRow(0);
    const int id = _wtoi(cells[0]);
    set->SetAsInteger(Com::id, r, id);
    set->SetAsInteger(Com::floorid, r, _wtoi(cells[1]));
    set->SetAsInteger(Com::comtype, r, _wtoi(cells[2]));
    set->SetAsString(Com::comname, r, cells[3]);
    // Counts across all floors in file order. The skipped rows never reach this line, so they
    // leave no gaps.
    set->SetAsInteger(Com::showid, r, ++order);
    // Only rows that become components are entered, so a name borne by an axis line alone is not
    // found by later lookups.
    idsByName.emplace(cells[3], id);
  }
  return Save(access, *set, error);
}

// Each source row becomes one row per component of its name: a row for a name with three
// components yields three, alike except for id, comid and SortID.
bool BuildComponentParams(const BuildOptions& o, const std::multimap<CString, int>& idsByName, CString& error) {
  TsvTable t;
  if (!Read(o, "component_params.tsv", true, t, error)) return false;
  const int nameColumn = t.Column(Com::comname);
  if (nameColumn < 0) return Refuse(error, L"component_params.tsv: no comname column");
  CAccessProject_ComParmsSet_ComIdTable access;
  auto set = access.GetEmptyDataSet();
  std::map<int, int> sortIds;
  int rowId = 0;
  for (const auto& cells : t.rows) {
    const auto [first, last] = idsByName.equal_range(cells[static_cast<std::size_t>(nameColumn)]);
    if (first == last) {
      error.Format(L"component_params.tsv: no component is named %s", cells[static_cast<std::size_t>(nameColumn)]);
      return false;
    }
    for (auto it = first; it != last; ++it) {
      const int r = set->InsertRow(0);
      // comname only selects the components, so it is passed as a column to skip.
      if (!FillRow(*set, r, t, cells, {Com::comname}, error)) return false;
      // These three fields are set after FillRow, so generated values replace columns of the same
      // name in the file.
      set->SetAsInteger(Parm::id, r, ++rowId);
      set->SetAsInteger(Parm::comid, r, it->second);
      // A new map entry starts at 0, so each component's parameters count 1, 2, 3 in file order,
      // even when rows of other components lie between them.
      set->SetAsInteger(Parm::SortID, r, ++sortIds[it->second]);
    }
  }
  return Save(access, *set, error);
}

bool BuildOtherItems(const BuildOptions& o, CString& error) {
  TsvTable t;
  if (!Read(o, "other_items.tsv", true, t, error)) return false;
  CAccessProject_EditOtherItemTable access;
  CAccessProject_FloorTable floors;
  auto set = access.GetEmptyDataSet();
  for (const auto& cells : t.rows) {
    const int r = set->InsertRow(0);
    if (!FillRow(*set, r, t, cells, {}, error)) return false;
    // Read back from the set, not from the cells, so the floorid column may stand anywhere in the
    // header.
    const int floorId = _wtoi(set->GetAsString(Item::floorid, r));
    int showId = 0;
    // The lookup goes to the project's floor table, so BuildFloors must have saved before this
    // runs. The file gives the floor's id only; its show id is derived here and replaces one given
    // in the file.
    if (!floors.GetFloorShowID(floorId, showId)) {
      error.Format(L"other_items.tsv: floor %d does not exist", floorId);
      return false;
    }
    CString text;
    text.Format(L"%d", showId);
    set->SetAsString(Item::floorshowid, r, text);
  }
  return Save(access, *set, error);
}

bool BuildProjectInfo(const BuildOptions& o, CString& error) {
  TsvTable t;
  if (!Read(o, "project.tsv", true, t, error)) return false;
  CAccessProject_ProjectInfoTable access;
  auto set = access.GetEmptyDataSet();
  for (const auto& cells : t.rows) {
    const int r = set->InsertRow(0);
    if (!FillRow(*set, r, t, cells, {}, error)) return false;
  }
  // Applied after the file's rows, so an override wins over project.tsv, and of two overrides with
  // the same name the later wins.
  for (const auto& [name, value] : o.infoOverrides) {
    int r = set->FindRow(Info::parmname, name);
    // Rows are numbered from 1, and 0 means that no row has this name. An existing row keeps its
    // other fields; a new one gets only name and value.
    if (r == 0) {
      r = set->InsertRow(0);
      set->SetAsString(Info::parmname, r, name);
    }
    set->SetAsString(Info::parmvalue, r, value);
  }
  return Save(access, *set, error);
}

// The calculation results of results.tsv (header names the fields).
bool BuildResults(const BuildOptions& o, CString& error) {
  TsvTable t;
  if (!Read(o, "results.tsv", true, t, error)) return false;
  CAccessProject_ResultTable access;
  auto set = access.GetEmptyDataSet();
  for (const auto& cells : t.rows) {
    const int r = set->InsertRow(0);
    if (!FillRow(*set, r, t, cells, {}, error)) return false;
  }
  return Save(access, *set, error);
}

// ==== the project's bill results and characteristics ====
// Every column of the file is a field of the table.
bool BuildWholeTable(const BuildOptions& o, const char* file, CAccessProject_TableBase& access, CString& error) {
  // The caller supplies the table object, which lets one routine fill tables of different classes.
  // Ids are not generated but come from the file.
  TsvTable t;
  if (!Read(o, file, true, t, error)) return false;
  auto set = access.GetEmptyDataSet();
  for (const auto& cells : t.rows) {
    if (!FillRow(*set, set->InsertRow(0), t, cells, {}, error)) return false;
  }
  return Save(access, *set, error);
}

// The characteristics are read only after the results were saved.
bool BuildBillResults(const BuildOptions& o, CString& error) {
  CAccessProject_QD_ResultTable results;
  CAccessProject_QDXMAttTable characteristics;
  return BuildWholeTable(o, "qd_results.tsv", results, error) &&
         BuildWholeTable(o, "qd_characteristics.tsv", characteristics, error);
}
// ==== end of the project's bill results and characteristics ====

// ==== copy to floors ====
// component_data.tsv: bill/quota rows, section-graph parameters, remarks and
// own rebar graphics of components.
bool BuildComponentData(const BuildOptions& o, CString& error) {
  using Q = CProject_ComponentQDDETable::CFieldInfo;
  using V = CProject_VectorParmsTable::CFieldInfo;
  // One file feeds four targets, chosen by the kind of each row. Bill/quota rows and section
  // parameters are gathered in two sets and saved at the end, while remarks and rebar graphics go
  // to the project as soon as their row is met. A bad row further down therefore leaves those
  // written and the two sets unsaved.
  TsvTable t;
  if (!Read(o, "component_data.tsv", true, t, error)) return false;
  const int cComId = t.Column(L"comid"), cKind = t.Column(L"kind"), cKey = t.Column(L"key"),
            cValue = t.Column(L"value"), cUnit = t.Column(L"unit"), cExp = t.Column(L"exp");
  // All six columns must exist, even if the file has no row of a kind that uses unit or exp.
  if (cComId < 0 || cKind < 0 || cKey < 0 || cValue < 0 || cUnit < 0 || cExp < 0)
    return Refuse(error, L"component_data.tsv: needs the columns comid, kind, key, value, unit and exp");
  CAccessProject_ComponentQDDETable qddeAccess;
  CAccessProject_VectorParmsTable vectorAccess;
  auto qdde = qddeAccess.GetEmptyDataSet();
  auto vectors = vectorAccess.GetEmptyDataSet();
  // The first id of each is 5001. BuildModelCheckTables fills bill/quota and section parameter
  // rows as well, with ids of the source id times 100 plus the copy number, so the two ranges must
  // not meet.
  int qddeId = 5000, vectorId = 5000;  // row ids of this area's range
  // Counters per component: bills numbers its bill items, quotas the quotas under the current one,
  // and lastBill holds that item's tree code.
  std::map<int, int> bills, quotas;
  std::map<int, CString> lastBill;
  CAccessProject_ComponentsTable coms;
  for (const auto& cells : t.rows) {
    auto cell = [&](int c) { return cells[static_cast<std::size_t>(c)]; };
    const int comId = _wtoi(cell(cComId));
    CComponentRecord record;
    // Asks the saved component table, so BuildComponents must have run. Ids of axis and slabbar
    // lines are refused here, as they got no row.
    if (!coms.GetComponentRecord(comId, record)) {
      error.Format(L"component_data.tsv: no component %d", comId);
      return false;
    }
    const CString kind = cell(cKind);
    if (kind == L"清单" || kind == L"定额") {
      const int r = qdde->InsertRow(0);
      qdde->SetAsInteger(Q::id, r, ++qddeId);
      qdde->SetAsInteger(Q::comid, r, comId);
      qdde->SetAsInteger(Q::qddetype, r, kind == L"清单" ? 0 : 1);
      qdde->SetAsString(Q::code, r, cell(cKey));
      qdde->SetAsString(Q::name, r, cell(cValue));
      qdde->SetAsString(Q::unit, r, cell(cUnit));
      qdde->SetAsString(Q::exp, r, cell(cExp));
      // Follows the row id, so sorting by it restores file order within a component.
      qdde->SetAsInteger(Q::SortID, r, qddeId);
      // The item tree: each bill item a level of its own, a quota under the last bill item.
      CString tree;
      // For one component the kinds 清单, 定额, 定额, 清单, 定额 give 0001, 00010001, 00010002, 0002,
      // 00020001. Four digits per level make text order equal tree order up to 9999 entries.
      if (kind == L"清单") {
        tree.Format(L"%04d", ++bills[comId]);
        lastBill[comId] = tree;
        // Quotas restart under each bill item; without this the last code in that example would be
        // 00020003.
        quotas[comId] = 0;
      } else {
        // A quota that comes before any bill item of its component is placed under 0001, so the
        // first one gets 00010001.
        tree.Format(L"%s%04d", lastBill[comId].IsEmpty() ? L"0001" : lastBill[comId].GetString(), ++quotas[comId]);
      }
      qdde->SetAsString(Q::sortqdid, r, tree);
    } else if (kind == L"截面") {
      const int r = vectors->InsertRow(0);
      vectors->SetAsInteger(V::id, r, ++vectorId);
      vectors->SetAsInteger(V::comid, r, comId);
      vectors->SetAsString(V::parmname, r, cell(cKey));
      vectors->SetAsString(V::parmvalue, r, cell(cValue));
      vectors->SetAsInteger(V::SortID, r, vectorId);
    } else if (kind == L"备注") {
      if (!coms.SetComponentBz(comId, cell(cValue))) {
        error = coms.GetLastError();
        return false;
      }
    } else if (kind == L"钢筋") {
      // The named string keeps the UTF-8 bytes alive while the call below uses their pointer. The
      // size passed there does not count the terminating zero.
      const std::string bytes = cell(cValue).ToUtf8();
      CAccessProject_OwnGangjinVectorTable rebar;
      if (!rebar.SetOwnGangJinVector(comId, reinterpret_cast<const BYTE*>(bytes.data()),
                                     static_cast<int>(bytes.size()))) {
        error = rebar.GetLastError();
        return false;
      }
    } else {
      error.Format(L"component_data.tsv: unknown kind %s", kind.GetString());
      return false;
    }
  }
  // The section parameters are saved only if the bill/quota rows were.
  return Save(qddeAccess, *qdde, error) && Save(vectorAccess, *vectors, error);
}
// ==== end of copy to floors ====

// ---- component tools: wall-surface results, beam/slab conversions and the
// parameter rows of the tools' components by component id.
bool BuildToolTable(const BuildOptions& o, const char* file, CAccessProject_TableBase& access, CString& error) {
  TsvTable t;
  if (!Read(o, file, true, t, error)) return false;
  auto set = access.GetEmptyDataSet();
  // Tested before the first row is inserted, because the set is dereferenced in the loop and again
  // in Save.
  if (!set) return Refuse(error, L"no project open for the component-tool tables");
  for (const auto& cells : t.rows) {
    const int r = set->InsertRow(0);
    if (!FillRow(*set, r, t, cells, {}, error)) return false;
  }
  return Save(access, *set, error);
}

// tool_params.tsv: parameter rows by component id, after the rows of
// component_params.tsv.
bool BuildToolParams(const BuildOptions& o, CString& error) {
  // Adds parameters to a table that already has rows: a first pass finds the highest numbers in
  // use, a second numbers the new rows from there.
  TsvTable t;
  if (!Read(o, "tool_params.tsv", true, t, error)) return false;
  CAccessProject_ComParmsSet_ComIdTable access;
  // Holds what BuildComponentParams and BuildComponentLapSplices saved, so both have to run
  // earlier for their numbers to be seen.
  auto existing = access.GetDataSet();
  if (!existing) return Refuse(error, L"no project open for tool_params.tsv");
  std::map<int, int> sortIds;
  int rowId = 0;
  for (int r = 1; r <= existing->GetRowCount(); ++r) {
    rowId = std::max(rowId, existing->GetAsInteger(Parm::id, r));
    // The reference points into the map, where a new entry is 0, so a component without parameters
    // starts at SortID 1. One whose highest is 5 continues with 6, and one with a lap-splice row
    // continues from that row's number above 600000.
    int& sort = sortIds[existing->GetAsInteger(Parm::comid, r)];
    sort = std::max(sort, existing->GetAsInteger(Parm::SortID, r));
  }
  // The new rows go into a set of their own; the existing ones only supply the counters.
  auto set = access.GetEmptyDataSet();
  for (const auto& cells : t.rows) {
    const int r = set->InsertRow(0);
    if (!FillRow(*set, r, t, cells, {}, error)) return false;
    // With 600004 as the highest id found, the first new row gets 600005. An id or SortID in the
    // file is overwritten, but comid has to come from the file, since the next line reads it back
    // to pick the counter.
    set->SetAsInteger(Parm::id, r, ++rowId);
    set->SetAsInteger(Parm::SortID, r, ++sortIds[set->GetAsInteger(Parm::comid, r)]);
  }
  return Save(access, *set, error);
}

// The two result tables do not depend on each other; the parameters come last.
bool BuildToolTables(const BuildOptions& o, CString& error) {
  CAccessProject_SwlResultTable swl;
  CAccessProject_LiangBanZsTable lbzs;
  return BuildToolTable(o, "swl_results.tsv", swl, error) && BuildToolTable(o, "liangbanzs.tsv", lbzs, error) &&
         BuildToolParams(o, error);
}
// ---- end of component tools

}  // namespace

bool FillSampleProject(const BuildOptions& options, CString& error) {
  // Empty until BuildComponents fills it. The && chain below runs strictly left to right, so
  // BuildComponentParams and BuildModelCheckTables see the full map; moved ahead of
  // BuildComponents, they would refuse every name.
  std::multimap<CString, int> idsByName;
  return BuildFloors(options, error) && BuildComponents(options, idsByName, error) &&
         BuildComponentParams(options, idsByName, error) && BuildOtherItems(options, error) &&
         BuildProjectInfo(options, error) && BuildResults(options, error) && BuildBillResults(options, error) &&
         BuildModelCheckTables(options, idsByName, error) &&
         BuildComponentData(options, error) && BuildToolTables(options, error);
}

}  // namespace qzsample
