// The grade and cover checks: seismic grade (1), a floor's concrete grade
// against the floor below (100), a slab's grade against the beams, columns
// and walls of its floor and the cushion's grade (101), and the concrete
// cover against the environment class and the grade (102).
//
// A grade that cannot be read (empty, without a number, a floor default
// that is not set) gives no finding: it is unknown, not 0.
#include <unordered_map>
#include <vector>

#include "modelcheck/datarules/CheckDataLogic.h"
#include "modelcheck/engine/CheckType.h"
#include "platform/text/crt.h"
#include "suite/qzprojdb/CAccessProject_FloorGJXXInfoTable.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"

namespace {

CString Format2(const wchar_t* format, const CString& a, const CString& b) {
  CString text;
  text.Format(format, a, b);
  return text;
}

CString Format1(const wchar_t* format, const CString& a) {
  CString text;
  text.Format(format, a);
  return text;
}

}  // namespace

// Reports components whose project type is in the configured K list and whose KZDJ value reads as
// a nonzero number. The second list counts only under rebarStandard_ 2; under 0 and 1 the K list
// alone decides, and a value outside 0 to 2 ends the check without findings.
void CCheckDataLogic::CheckSeismicGrade(CheckFindingList& out) {
  AcArray<int> k, n;
  ReadConfigIntList(L"CheckKZDJ", L"KZModeComType", k);
  ReadConfigIntList(L"CheckKZDJ", L"NOTKZModeComType", n);
  if (rebarStandard_ < 0 || rebarStandard_ > 2) return;
  const modelcheck::IntMembership inK(k), inN(n);
  const bool withN = rebarStandard_ == 2;
  for (int r : parms_.Named(L"KZDJ")) {
    const modelcheck::ParmRow& parm = parms_.Rows()[static_cast<std::size_t>(r)];
    const int comId = parm.comId;
    if (!IsComInScope(comId, CCheckType::SeismicGrade)) continue;
    const int type = ProjectComType(comId);
    const bool listed = inK.Contains(type) || (withN && inN.Contains(type));
    // _wtoi gives 0 for an empty text or one that does not start with a number, so such a value is
    // passed over just like a written 0.
    if (!listed || _wtoi(parm.value) == 0) continue;
    ComIdErrorInfo f;
    if (!FillErrorInfo(comId, f)) continue;
    f.message = f.comName + L"抗震等级不合理";
    out.Add(f);
  }
}

// Works in three steps: put the floors in showid order, give each a grade for one component kind,
// then compare neighbouring pairs. The kinds come from the rows of floor 0, so a kind that has no
// row there is not compared on other floors either.
void CCheckDataLogic::CheckFloorConcreteGrade(CheckFindingList& out) {
  struct FloorRow {
    int id;
    CString name;
  };
  std::vector<FloorRow> order;
  {
    auto floorSet = CAccessProject_FloorTable().GetDataSet();
    if (!floorSet) return;
    floorSet->ResetSortField();
    floorSet->AddSortField(L"showid", 1);
    floorSet->Sort();
    bool underground = false;
    for (int r = 1; r <= floorSet->GetRowCount(); ++r) {
      const int showId = _wtoi(floorSet->GetAsString(L"showid", r));
      // A negative showid marks the project as having underground floors, with -1000 excepted.
      // Once that is seen, the floor with id 0 leaves the order, so it takes part in no comparison
      // and passes no grade upward.
      if (showId < 0 && showId != -1000) underground = true;
      order.push_back({_wtoi(floorSet->GetAsString(L"id", r)), floorSet->GetAsString(L"lcmc", r)});
    }
    if (underground)
      for (auto it = order.begin(); it != order.end(); ++it)
        if (it->id == 0) {
          order.erase(it);
          break;
        }
  }

  FilterTo(*floorRebar_, L"floorid", L"0");
  std::vector<int> kinds;
  // The kinds are copied out before the loop below, because that loop puts new filters on the same
  // floorRebar_ set and the rows of floor 0 would no longer be there to walk.
  for (int r = 1; r <= floorRebar_->GetRowCount(); ++r) kinds.push_back(floorRebar_->GetAsInteger(L"comtype", r));

  for (int kind : kinds) {
    CString kindText;
    kindText.Format(L"%d", kind);
    FilterTo(*floorRebar_, L"comtype", kindText);
    if (floorRebar_->GetRowCount() == 0) continue;
    std::unordered_map<int, CString> gradeOfFloor;  // the first row of each floor
    for (int r = 1; r <= floorRebar_->GetRowCount(); ++r)
      gradeOfFloor.emplace(floorRebar_->GetAsInteger(L"floorid", r), floorRebar_->GetAsString(L"tqd", r));
    const int type = floorRebar_->GetAsInteger(L"comtype", 1);
    const CString component = floorRebar_->GetAsString(L"component", 1);

    // Every floor's grade in floor order, a floor without a row of its own
    // taking the one below it.
    struct Graded {
      std::size_t at;
      CString grade;
      bool inScope;
    };
    std::vector<Graded> graded;
    CString grade;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const auto it = gradeOfFloor.find(order[i].id);
      // The carry runs over all ordered floors before scope is applied, so a floor in scope can
      // inherit from one outside it. With C30 on the first floor, no row on the second and C35 on
      // the third, the grades are C30, C30, C35. Floors below the first row keep an empty text,
      // which ReadGradeNumber turns down later.
      if (it != gradeOfFloor.end()) grade = it->second;
      graded.push_back({i, grade, IsFloorInScope(order[i].id, CCheckType::FloorConcreteGrade) != FALSE});
    }
    // A normal run compares neighbours among the floors in scope; a re-check
    // compares each floor it names with the floor below it, which it does
    // not name.
    std::vector<Graded> list;
    for (std::size_t i = 0; i < graded.size(); ++i) {
      if (recheck_) {
        // The lowest floor has nothing below it, so naming it alone in a re-check adds no pair.
        if (graded[i].inScope && i > 0) {
          list.push_back(graded[i - 1]);
          list.push_back(graded[i]);
        }
      } else if (graded[i].inScope) {
        list.push_back(graded[i]);
      }
    }
    // In a re-check the list holds separate pairs, lower then upper. Naming the floors at
    // positions 2 and 5 gives 1, 2, 4, 5, and a step of 2 compares 1 with 2 and 4 with 5; a step
    // of 1 would also compare 2 with 4. A normal run has one chain of floors, where each inner
    // floor is the upper of one pair and the lower of the next.
    const std::size_t step = recheck_ ? 2 : 1;
    for (std::size_t i = 0; i + 1 < list.size(); i += step) {
      const Graded& lower = list[i];
      const Graded& upper = list[i + 1];
      int g1 = 0, g2 = 0;
      // A finding needs a strictly higher grade above: C30 below and C35 above is reported, equal
      // grades or a lower one above are not.
      if (!ReadGradeNumber(lower.grade, g1) || !ReadGradeNumber(upper.grade, g2) || g1 >= g2) continue;
      const int upperId = order[upper.at].id;
      // For these two types a rise in grade counts only when the upper floor of the pair is a
      // foundation floor.
      if ((type == 500 || type == 104) && !IsFoundationFloor(upperId)) continue;
      ComIdErrorInfo f;
      f.floorId = upperId;
      // The finding belongs to a floor and a component kind, not to a single component, so the
      // component id stays 0.
      f.comId = 0;
      f.comType = kind;
      f.comName = component;
      f.message = Format2(L"%s砼等级高于第%s层的砼等级", component, order[lower.at].name);
      out.Add(f);
    }
  }
}

// Sorts the components with a readable grade into slabs, beams and columns in one pass, then sets
// each slab against the beams and columns cached for the same floor. Two passes are needed because
// a slab's partners may come later in the parameter rows than the slab itself.
void CCheckDataLogic::CheckComponentConcreteGrade(CheckFindingList& out) {
  struct Graded {
    int comId;
    int floorId;
    int grade;
    CString name;
  };
  std::vector<Graded> slabs;
  std::unordered_map<int, std::vector<Graded>> beams, columns;  // by cached floor, in collection order
  for (int r : parms_.Named(L"TQD")) {
    const modelcheck::ParmRow& parm = parms_.Rows()[static_cast<std::size_t>(r)];
    const int comId = parm.comId;
    const int type = ProjectComType(comId);
    const bool slab = type == 401 || type == 408;
    const bool beam = type == 101 || type == 102;
    const bool column =
        type == 201 || type == 302 || type == 303 || type == 308 || type == 203 || type == 112 || type == 111;
    if (!slab && !beam && !column) continue;
    // A re-check names the slabs only; the components they are compared
    // with are taken whatever a finding names.
    if (!(recheck_ && !slab) && !IsComInScope(comId, CCheckType::ComponentConcreteGrade)) continue;
    const int floorId = comFloors_.ValueOr(comId, 0);
    CString text = parm.value;
    // The text $tqd stands for the floor's default grade. FloorTqd is asked with the converted raw
    // type from comTypes_, not with the ProjectComType value used for the grouping above. If it
    // has no answer, the emptied text fails ReadGradeNumber and the component drops out.
    if (text == L"$tqd" &&
        !FloorTqd(floorId, CAccessProject_FloorGJXXInfoTable::ConvertComType(comTypes_.ValueOr(comId, 0)), text))
      text.Empty();
    int grade = 0;
    if (!ReadGradeNumber(text, grade)) continue;
    Graded g{comId, floorId, grade, ProjectComName(comId)};
    if (slab)
      slabs.push_back(g);
    else if (beam)
      beams[floorId].push_back(g);
    else
      columns[floorId].push_back(g);
  }
  for (const Graded& s : slabs) {
    for (const auto* group : {&beams, &columns}) {
      const auto it = group->find(s.floorId);
      if (it == group->end()) continue;
      for (const Graded& other : it->second) {
        // Each weaker component gives its own finding: a C35 slab on a floor with one C30 beam,
        // one C30 column and one C35 column yields two, the beam's first.
        if (other.grade >= s.grade) continue;
        ComIdErrorInfo f;
        f.floorId = s.floorId;
        f.comId = s.comId;
        f.comType = comTypes_.ValueOr(s.comId, 0);
        f.comName = s.name;
        f.message = Format2(L"%s砼等级高于%s的砼等级", s.name, other.name);
        out.Add(f);
      }
    }
  }
}

// Looks at the cushion grade of components whose project type is in the configured list. It shares
// the scope type ComponentConcreteGrade with the slab comparison, so selecting or re-checking that
// type covers both.
void CCheckDataLogic::CheckCushionGrade(CheckFindingList& out) {
  AcArray<int> list;
  ReadConfigIntList(L"CheckJICHUGJTQD", L"NeedCheckComType", list);
  const modelcheck::IntMembership listed(list);
  for (int r : parms_.Named(L"DCTQD")) {
    const modelcheck::ParmRow& parm = parms_.Rows()[static_cast<std::size_t>(r)];
    const int comId = parm.comId;
    if (!IsComInScope(comId, CCheckType::ComponentConcreteGrade)) continue;
    const int type = ProjectComType(comId);
    CString text = parm.value;
    // Here the marker for a floor default is $dcdj, and FloorTqd gets -1 in place of a component
    // kind. A default that is not found empties the text, so the component is skipped.
    if (text == L"$dcdj" && !FloorTqd(comFloors_.ValueOr(comId, 0), -1, text)) text.Empty();
    int grade = 0;
    // 15 itself passes: C15 gives no finding, C20 does.
    if (!listed.Contains(type) || !ReadGradeNumber(text, grade) || grade <= 15) continue;
    ComIdErrorInfo f;
    if (!FillErrorInfo(comId, f)) continue;
    f.message = Format1(L"%s垫层砼等级大于15", f.comName);
    out.Add(f);
  }
}

// Finds the default grade for the component's floor and converted kind, and remembers the answer
// by that pair, including the answer that there is none. The caller's text is changed only on
// TRUE. A first lookup puts a new filter on floorRebar_, so do not call this while walking that
// set's rows.
BOOL CCheckDataLogic::GetFloorDefaultGrade(int comId, CString& text) {
  const int type = comTypes_.ValueOr(comId, 0);
  if (type == 0) return FALSE;
  const int floorId = comFloors_.ValueOr(comId, 0);
  const int kind = CAccessProject_FloorGJXXInfoTable::ConvertComType(type);
  const auto key = std::make_pair(floorId, kind);
  auto it = floorDefaultGrade_.find(key);
  if (it == floorDefaultGrade_.end()) {
    bool found = false;
    CString grade;
    // The table as read at the start of the run.
    CString floorText;
    floorText.Format(L"%d", floorId);
    FilterTo(*floorRebar_, L"floorid", floorText);
    for (int r = 1; r <= floorRebar_->GetRowCount() && !found; ++r)
      if (floorRebar_->GetAsInteger(L"comtype", r) == kind) {
        grade = floorRebar_->GetAsString(L"tqd", r);
        found = true;
      }
    it = floorDefaultGrade_.emplace(key, std::make_pair(found, grade)).first;
  }
  if (!it->second.first) return FALSE;
  text = it->second.second;
  return TRUE;
}

// Compares each component's bhc value with the least cover found from three things: the config
// list its type is in, the project's environment class and its concrete grade. If one of them is
// unknown, the component gives no finding.
void CCheckDataLogic::CheckCoverThickness(CheckFindingList& out) {
  AcArray<int> rows[4];
  ReadConfigIntList(L"CheckBHCHD", L"BANQIANG", rows[0]);
  ReadConfigIntList(L"CheckBHCHD", L"LIANGZHU", rows[1]);
  ReadConfigIntList(L"CheckBHCHD", L"JICHULIANG", rows[2]);
  ReadConfigIntList(L"CheckBHCHD", L"JICHU", rows[3]);
  // Least cover (mm) by list and environment class 1..5: grade <= C25 / grade >= C30; 0 none.
  static const int kLeast[4][5][2] = {
      {{20, 15}, {25, 20}, {30, 25}, {35, 30}, {45, 40}},
      {{25, 20}, {30, 25}, {40, 35}, {45, 40}, {55, 50}},
      {{25, 20}, {30, 25}, {40, 35}, {45, 40}, {55, 50}},
      {{0, 0}, {25, 20}, {30, 25}, {35, 30}, {40, 40}},
  };
  // Stays 0 when the project has no GCLB row or its value is no number; the range test below then
  // keeps components from being reported.
  int envClass = 0;
  for (int r = 1; r <= projectInfo_->GetRowCount(); ++r)
    if (projectInfo_->GetAsString(L"parmname", r) == L"GCLB") {
      envClass = _wtoi(projectInfo_->GetAsString(L"parmvalue", r));
      break;
    }

  // The first recorded grade of each component; -1 when it cannot be read.
  std::unordered_map<int, int> gradeOf;
  for (int r : parms_.Named(L"TQD")) {
    const modelcheck::ParmRow& parm = parms_.Rows()[static_cast<std::size_t>(r)];
    const int comId = parm.comId;
    if (gradeOf.count(comId)) continue;
    CString text = parm.value;
    // A row whose floor default is missing records nothing, so a later TQD row of the same
    // component can still supply the grade. A text that is present but unreadable is recorded as
    // -1 and shuts out later rows.
    if (text == L"$tqd" && !GetFloorDefaultGrade(comId, text)) continue;
    int grade = 0;
    gradeOf.emplace(comId, ReadGradeNumber(text, grade) ? grade : -1);
  }

  modelcheck::IntMembership lists[4];
  for (int i = 0; i < 4; ++i) lists[i].Assign(rows[i]);
  for (int r : parms_.Named(L"bhc")) {
    const modelcheck::ParmRow& parm = parms_.Rows()[static_cast<std::size_t>(r)];
    const int comId = parm.comId;
    if (!IsComInScope(comId, CCheckType::CoverThickness)) continue;
    const int type = comTypes_.ValueOr(comId, 0);
    const CString& value = parm.value;
    int cover = 0;
    if (value == L"$bhc") {
      // A floor default that is not set is no cover of 0: nothing to compare.
      if (!FloorBhc(comFloors_.ValueOr(comId, 0), type, cover)) continue;
    } else {
      cover = _wtoi(value);
    }
    const auto g = gradeOf.find(comId);
    if (g == gradeOf.end() || g->second < 0) continue;  // a cover without a grade is not checked
    int row = -1;
    // The lists are tried in table order and the first that holds the type wins, so a type entered
    // in two lists follows the earlier one.
    for (int i = 0; i < 4 && row < 0; ++i)
      if (lists[i].Contains(type)) row = i;
    if (row < 0 || envClass < 1 || envClass > 5) continue;
    int column = -1;
    // Grades 26 to 29 fall between the two columns and are not checked.
    if (g->second <= 25) column = 0;
    else if (g->second >= 30) column = 1;
    if (column < 0) continue;
    // For a type in the second list, class 2 and C25, this reads kLeast[1][1][0], which is 30: a
    // cover of 25 is reported and 30 passes. With C30 the limit drops to 25.
    const int least = kLeast[row][envClass - 1][column];
    if (least == 0 || cover >= least) continue;
    ComIdErrorInfo f;
    if (!FillErrorInfo(comId, f)) continue;
    f.message = Format1(L"%s保护层厚度不符合规范", f.comName);
    out.Add(f);
  }
}
