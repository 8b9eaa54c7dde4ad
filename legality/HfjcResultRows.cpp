/*
 * Turns the flat list of findings into the ordered rows of a tree, and such rows into a data set.
 * Finding rows are built first, headings are derived from them, and one last sort puts both in
 * tree order; the levels are then read off the sorted rows. The sign of comtype and the special
 * comid values carry that order, so the group rows, the sort and the level rules must change
 * together.
 */
#include "legality/HfjcResultRows.h"

#include <algorithm>

namespace {

// Reserved ids that mark headings. The last sort puts lower ids first, so a title comes before a
// type group, and a type group before findings with ids from -1 up.
constexpr int kTitleComId = -1000;
constexpr int kTypeGroupComId = -173;

bool HasCode5Groups(int code) { return code == 5; }

}  // namespace

HfjcResultRows BuildHfjcResultRows(const CArray<CHFJC_ErrInfo*>& list, HfjcRowSource& source) {
  std::vector<HfjcFindingRow> rows;
  std::vector<CString> axis;  // the axis position appended to each finding row
  rows.reserve(static_cast<std::size_t>(list.GetSize()) + 64);
  for (int i = 0; i < list.GetSize(); ++i) {
    const CHFJC_ErrInfo* rec = list[i];
    if (rec == nullptr) continue;
    HfjcFindingRow r;
    r.errormodeid = rec->ErrorModeId;
    int comId = rec->ComId;
    // A duplicate names its component through its first entity; one that
    // has no entity keeps the record's own id.
    if (rec->ErrorModeId == 5 && rec->ObjIds.length() > 0) {
      int c = -1;
      if (source.ComIdOf(rec->ObjIds[0], c)) comId = c;
    }
    r.comid = comId;
    r.comtype = source.ComTypeOf(comId);
    // The last sort runs comtype downwards. Negated, the types run upwards instead and stay below
    // the title's 0: 0, -200, -201, -301.
    if (rec->ErrorModeId == 1 || rec->ErrorModeId == 5) r.comtype = -r.comtype;
    r.errinfo = rec->ErrInfo;
    CString pos;
    if (rec->ObjIds.length() > 0) {
      pos = source.AxisPosOf(rec->ObjIds[0]);
      r.errinfo += L" ";
      r.errinfo += pos;
    }
    for (const AcDbObjectId& id : rec->ObjIds) {
      CString h;
      if (!source.HandleOf(id, h)) continue;
      // Each handle is closed by a bar, as in "1A3|1A4|"; HfjcResultView splits the text again to
      // find the entities.
      r.handle += h;
      r.handle += L"|";
    }
    r.needdelhandle = rec->NeedDelHandle;
    rows.push_back(r);
    axis.push_back(pos);
  }

  // Title rows: one per code present.
  std::vector<int> codes;
  for (const HfjcFindingRow& r : rows) codes.push_back(r.errormodeid);
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());

  // Duplicates: a finding row shows its axis position; family and type rows.
  std::vector<HfjcFindingRow> extra;
  std::vector<int> families, types;
  bool col[3] = {false, false, false};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    HfjcFindingRow& r = rows[i];
    if (HasCode5Groups(r.errormodeid)) {
      const int type = source.ComTypeOf(r.comid);
      // Integer division drops the last two digits: type 203 belongs to family 200.
      const int family = type / 100 * 100;
      // axis matches rows by index only until rows is sorted below, so this has to happen before
      // that sort.
      r.errinfo = axis[i] + L" ";
      // A component of unknown type has no family: it stays under the title.
      if (type <= 0) continue;
      if (std::find(families.begin(), families.end(), family) == families.end()) {
        families.push_back(family);
        HfjcFindingRow g;
        g.errormodeid = 5;
        g.comtype = -family;
        g.comid = 0;
        g.errinfo = source.TypeName(family);
        extra.push_back(g);
      }
      if (std::find(types.begin(), types.end(), type) == types.end()) {
        types.push_back(type);
        HfjcFindingRow g;
        g.errormodeid = 5;
        g.comtype = -type;
        g.comid = kTypeGroupComId;
        g.errinfo = source.TypeName(type);
        extra.push_back(g);
      }
    } else if (r.errormodeid == 111 && r.comtype >= 201 && r.comtype <= 203) {
      col[r.comtype - 201] = true;
    }
  }
  const int colOrder[] = {201, 203, 202};
  for (int t : colOrder) {
    if (!col[t - 201]) continue;
    HfjcFindingRow g;
    g.errormodeid = 111;
    g.comtype = t;
    g.comid = 0;
    g.errinfo = t == 201 ? L"框架柱" : t == 202 ? L"构造柱" : L"暗柱";
    extra.push_back(g);
  }
  for (int code : codes) {
    HfjcFindingRow t;
    t.errormodeid = code;
    t.comid = kTitleComId;
    // 290 is above the column types 201 to 203, so the title sorts ahead of its groups; with 0 it
    // would land below them.
    t.comtype = code == 111 ? 290 : 0;
    t.errinfo = HfjcTitleOf(code);
    extra.push_back(t);
  }
  // Finding rows keep their order among equals (errinfo, then list order).
  std::stable_sort(rows.begin(), rows.end(), [](const HfjcFindingRow& a, const HfjcFindingRow& b) {
    if (a.errormodeid != b.errormodeid) return a.errormodeid < b.errormodeid;
    if (a.comtype != b.comtype) return a.comtype < b.comtype;
    return a.errinfo.Compare(b.errinfo.GetString()) < 0;
  });
  std::vector<HfjcFindingRow> all;
  all.reserve(rows.size() + extra.size());
  // Headings go in first, so one that ties with a finding on all three keys stays above it.
  all.insert(all.end(), extra.begin(), extra.end());
  all.insert(all.end(), rows.begin(), rows.end());
  // For a duplicate of type 203 and component 17 the (comtype, comid) pairs come out as title (0,
  // -1000), family (-200, 0), type (-203, -173), finding (-203, 17).
  std::stable_sort(all.begin(), all.end(), [](const HfjcFindingRow& a, const HfjcFindingRow& b) {
    if (a.errormodeid != b.errormodeid) return a.errormodeid < b.errormodeid;
    if (a.comtype != b.comtype) return a.comtype > b.comtype;
    return a.comid < b.comid;
  });
  HfjcResultRows out;
  out.levels.reserve(all.size());
  for (const HfjcFindingRow& r : all) {
    // 2 stands for findings directly under a title. A duplicate of unknown type (comtype 0) also
    // gets 2, beside the families; one with a known type gets 4, below family and type.
    BYTE level = 2;
    if (r.comid == kTitleComId)
      level = 1;
    else if (r.errormodeid == 5)
      level = r.comid == kTypeGroupComId ? 3 : (r.comtype == 0 || (r.comid == 0 && r.comtype % 100 == 0)) ? 2 : 4;
    else if (r.errormodeid == 111)
      level = r.comid == 0 ? 2 : 3;
    out.levels.push_back(level);
  }
  out.rows = std::move(all);
  return out;
}

std::unique_ptr<NDataModelDataSet> MakeHfjcDataSet(const std::vector<HfjcFindingRow>& rows) {
  auto set = std::make_unique<NDataModelDataSet>();
  // The values below are written by field index, so the indices must follow the order of these
  // calls.
  set->AddField(L"errormodeid", ftInteger);
  set->AddField(L"comtype", ftInteger);
  set->AddField(L"comtypename", ftString);
  set->AddField(L"comid", ftInteger);
  set->AddField(L"gjname", ftString);
  set->AddField(L"errinfo", ftString);
  set->AddField(L"errtitleinfo", ftString);
  set->AddField(L"handle", ftString);
  set->AddField(L"needdelhandle", ftInteger);
  set->Reset();
  for (const HfjcFindingRow& r : rows) {
    const int n = set->InsertRow(0);
    set->SetAsInteger(0, n, r.errormodeid);
    set->SetAsInteger(1, n, r.comtype);
    set->SetAsString(2, n, L"");
    set->SetAsInteger(3, n, r.comid);
    set->SetAsString(4, n, L"");
    set->SetAsString(5, n, r.errinfo.GetString());
    set->SetAsString(6, n, L"");
    set->SetAsString(7, n, r.handle.GetString());
    set->SetAsInteger(8, n, r.needdelhandle);
  }
  return set;
}
