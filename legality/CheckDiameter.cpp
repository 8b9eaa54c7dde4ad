// The rebar checks: slab rebar in more than two layers two ways, and rebar
// diameters that the steel weight table does not hold.
#include <algorithm>
#include <memory>
#include <unordered_set>

#include "legality/Check.h"
#include "platform/acad/db/host_services.h"
#include "platform/text/crt.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzbargraphics/CCheckBanJinOverSCSX.h"
#include "suite/qzbargraphics/CGraphGJOpExport.h"
#include "suite/qzbeammodel/CLiangExport.h"
#include "suite/qzbarspec/CQzComParamsOpr.h"
#include "suite/qzbarspec/CQzRegOpr.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzentities/Qzentities.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "suite/qzrebarproj/GroupFun.h"

namespace {

using G = CSysComParamsSetTable_GJSX::CFieldInfo;

void Add(ErrList& found, const CString& text, const AcArray<AcDbObjectId>& ids) {
  SLPubFun::ErrorInfo e;
  e.ErrInfo = text;
  e.ObjIds = ids;
  found.push_back(e);
}

// A plain linear search, so an empty array means that no component has been reported yet.
bool Reported(const AcArray<int>& reported, int comId) {
  for (int c : reported)
    if (c == comId) return true;
  return false;
}

// The components the attribute, graph and custom-steel checks consider: above
// 101, on the current floor, in the project's order.
std::vector<int> FloorComponents() {
  std::vector<int> out;
  CUIntArray ids;
  // If the project's id list cannot be read the result is empty, and the checks that loop over it
  // then report nothing.
  if (!CAccessProject_ComponentsTable().GetAllComIDArr(ids)) return out;
  auto* mgr = CSLComponentManager::Instance();
  const int floor = mgr->GetCurFloorID();
  for (int i = 0; i < ids.GetSize(); ++i) {
    const int comId = static_cast<int>(ids[i]);
    int f = 0;
    // A component whose floor cannot be looked up is dropped as well. With floor 3 current, id 250
    // on floor 3 is kept, while id 101 is not, whatever its floor.
    if (comId > 101 && mgr->GetFloorId(comId, f) && f == floor) out.push_back(comId);
  }
  return out;
}

CString TypeAndName(int comId) {
  CString type;
  CQZUI_Context::Instance()->GetComTypeName(CSLComponentManager::Instance()->GetComType(comId), type);
  return type + L":" + CSLComponentManager::Instance()->GetComName(comId);
}

// Walks the adjustment rows of each entity of one kind; the wall flag chooses which reader
// supplies them. Rows are counted from 1, and only those with datatype "1" are tested. An entity
// without a data set is passed over.
void AdjustDiameter(CCheck& check, int kind, bool wall, ErrList& found) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(kind, ids);
  for (const AcDbObjectId& id : ids) {
    const auto set = wall ? CGraphGJOpExport::GetQiangGjInfoDataSet(id) : CGraphGJOpExport::GetZhuGjInfoDataSet(id);
    if (!set) continue;
    for (int r = 1; r <= set->GetRowCount(); ++r) {
      if (set->GetAsString(L"datatype", r) != L"1") continue;
      // For walls the sxjqj row is exempt although its datatype is "1"; the name is matched
      // without regard to case.
      if (wall && set->GetAsString(L"parmname", r).CompareNoCase(L"sxjqj") == 0) continue;
      if (check.IsDiameterTextValid(set->GetAsString(L"parmvalue", r))) continue;
      Add(found, CString(L"个别钢筋调整直径出错:") + set->GetAsString(L"parmdisplayname", r), {id});
      // Stops at the entity's first bad row: with rows 2 and 5 bad, there is one finding and it
      // names row 2.
      break;
    }
  }
}

}  // namespace

// The checker fills a list of its own, which is then handed over, so it never sees the findings
// that the caller's list already holds.
void CCheck::CheckBanJinLayer(ErrList& found) {
  CCheckBanJinOverSCSX checker;
  ErrList mine;
  checker.CheckBanJinOverSCSX(mine, acdbHostApplicationServices()->workingDatabase());
  SLPubFun::AppendErrorInfo(found, mine);
}

void CCheck::CheckFBanJinLayer(ErrList& found) {
  CCheckBanJinOverSCSX checker;
  ErrList mine;
  checker.CheckFBanJinOverSCSX(mine, acdbHostApplicationServices()->workingDatabase());
  SLPubFun::AppendErrorInfo(found, mine);
}

// Finds rebar that lies over slabs of differing kinds. The map gives for each rebar entity the
// slabs it meets, and the kinds returned by GetBanInfo are compared; the normal that comes with
// them is not used.
void CCheck::CheckBanJinOverSlope(ErrList& found) {
  AcArray<AcDbObjectId> rebar, slabs;
  for (int kind : {54, 55, 56, 58, 57}) SLPubFun::GetObjsOfKey(kind, rebar);
  SLPubFun::GetObjsOfKey(20, slabs);
  // It takes two slabs to differ, so with fewer in the drawing the plan search is not even
  // started.
  if (rebar.length() == 0 || slabs.length() < 2) return;
  CIdMap map;
  SLPubFun::GetObjIn(rebar, slabs, map, -5);
  for (int i = 0; i < map.GetSize(); ++i) {
    const IdArrayPtr& under = map.GetValueAt(i);
    if (!under || under->length() < 2) continue;
    // A slab whose plane cannot be read is left out of the comparison; the
    // first one read is the one the others are held against.
    bool first = true, mixed = false;
    int kind0 = 0;
    // Kinds 0, 0, 1 set kind0 to 0, pass the second slab and stop at the third with mixed set. If
    // just one slab can be read, mixed stays false and the rebar is not reported.
    for (const AcDbObjectId& slab : *under) {
      AcGeVector3d normal;
      int kind = 0;
      if (!CBanExport::GetBanInfo(slab, normal, kind)) continue;
      if (first) {
        kind0 = kind;
        first = false;
      } else if (kind != kind0) {
        mixed = true;
        break;
      }
    }
    if (!mixed) continue;
    SLPubFun::ErrorInfo e;
    e.ErrInfo = L"板筋跨折板";
    e.ObjIds.append(map.GetKeyAt(i));
    found.push_back(e);
  }
}

// Both outputs are emptied first and grow in step, so entry i of one belongs to entry i of the
// other. The result is 1 with the lists filled or 0 with both empty; a caller never gets part of a
// text.
int CCheck::SplitDiameterText(CString text, CStringArray& grades, std::vector<double>& diameters) {
  grades.RemoveAll();
  diameters.clear();
  CStringArray texts, gs;
  if (!CQzRegOpr::GetDiaAndJb(text, texts, gs)) return 0;
  for (int i = 0; i < texts.GetSize(); ++i) {
    // Each diameter needs to be a number, as _wtof would turn other text into 0, and needs a grade
    // at the same index. With three diameters and two grades, the first two pairs are stored, i =
    // 2 fails and both lists are emptied again.
    if (!qzcommon::IsNumeric(texts[i]) || i >= gs.GetSize()) {
      grades.RemoveAll();
      diameters.clear();
      return 0;
    }
    grades.Add(gs[i]);
    diameters.push_back(_wtof(texts[i].GetString()));
  }
  return 1;
}

// The lookup takes the diameter as text, so the number is formatted first; whatever nonzero value
// comes back becomes 1.
int CCheck::CheckDiameterOfGrade(CString grade, double diameter) {
  return CProjectSpecificGravityOpr::CheckDiameter(grade, qzcommon::CStr(diameter, 1)) != 0 ? 1 : 0;
}

// Valid means that the text splits and that each pair of grade and diameter passes the table
// lookup; one failing pair is enough for 0. A text that splits into no pairs counts as valid,
// since the loop then has nothing to refuse.
int CCheck::IsDiameterTextValid(CString text) {
  CStringArray grades;
  std::vector<double> diameters;
  if (!SplitDiameterText(text, grades, diameters)) return 0;
  for (std::size_t i = 0; i < diameters.size(); ++i)
    if (!CheckDiameterOfGrade(grades[static_cast<int>(i)], diameters[i])) return 0;
  return 1;
}

// The text is an XML table with the rebar in its gj column. Empty text and a table without rows
// are valid; otherwise each row has to pass.
int CCheck::IsQtgjTextValid(CString text) {
  if (text.IsEmpty()) return 1;
  NDataModelDataSet set;
  set.AddField(L"gj", ftString);
  // A table text that does not read is no valid rebar.
  if (!set.LoadDataSetXMLBuf(text.GetString(), 0) || set.FindField(L"gj") < 0) return 0;
  for (int r = 1; r <= set.GetRowCount(); ++r)
    if (!IsDiameterTextValid(set.GetAsString(L"gj", r))) return 0;
  return 1;
}

// Supplies the wording that CheckYwbzDiameter puts at the end of its message. A field that is not
// listed, such as qtgj, gives an empty string, and the message then names the span alone.
CString CCheck::GetYwbzGjKindName(int comId, const CString& field) {
  struct Name {
    const wchar_t* field;
    const wchar_t* name;
  };
  static const Name names[] = {{L"sbkzgj", L"跨中筋"}, {L"sbyzzgj", L"右支座负筋"}, {L"sbzzzgj", L"左支座负筋"},
                               {L"kj", L"箍筋"},       {L"cmlj", L"侧面拉筋"},     {L"cmyj", L"侧面腰筋"},
                               {L"dj", L"吊筋"},       {L"jygj", L"加腋筋"},       {L"cljj", L"附加箍筋"}};
  // Kept out of the table because the name depends on the component: for type 104 the field is
  // called top rebar, for other types bottom rebar.
  if (field.CompareNoCase(L"xbgj") == 0)
    return CSLComponentManager::Instance()->GetComType(comId) == 104 ? L"上部钢筋" : L"下部钢筋";
  for (const Name& n : names)
    if (field.CompareNoCase(n.field) == 0) return n.name;
  return L"";
}

void CCheck::CheckWallAdjustDiameter(ErrList& found) { AdjustDiameter(*this, 0, true, found); }
void CCheck::CheckPoleAdjustDiameter(ErrList& found) { AdjustDiameter(*this, 1, false, found); }

// Tests the rebar fields of each beam, one data set row per span, and the row number goes into the
// message as the span number. A finding carries the members of the beam's group.
void CCheck::CheckYwbzDiameter(ErrList& found) {
  static const wchar_t* const fields[] = {L"sbkzgj", L"sbyzzgj", L"sbzzzgj", L"xbgj", L"kj",  L"cmlj",
                                          L"cmyj",   L"dj",      L"jygj",    L"cljj", L"qtgj"};
  AcArray<AcDbObjectId> beams;
  SLPubFun::GetCurDWGEntsBy(CQzAcLiangZZ::LIANGZZ_NAME, beams);
  for (const AcDbObjectId& zz : beams) {
    int comId = -1;
    {
      // The block ends the open before the calls below work from the beam's id; only the component
      // id is carried out of it.
      TQzAcDbOpenAcTion<CQzAcLiangZZ> beam(zz, AcDb::kForRead, false, ".\\Check", __LINE__);
      if (!beam) continue;  // one beam that does not open ends nothing but its own check
      comId = beam->GetComId();
    }
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    GroupFun::GetGroup(zz, group, members);
    const auto set = CGraphGJOpExport::GetLiangPFDataSet(zz, AcArray<int>(), nullptr);
    // Without a data set there are no spans to test. The beam is named by its handle in an error
    // message, not in a finding, and the loop goes on with the next.
    if (!set) {
      SL_UIFunction::sendErrorMsg(1001, CString(L"支座:") + QzFun::cad::Handle2Str(QzFun::cad::Id2Handle(zz)) +
                                            L" 关联不到梁");
      continue;
    }
    for (const wchar_t* field : fields) {
      if (set->FindField(field) < 0) continue;
      for (int r = 1; r <= set->GetRowCount(); ++r) {
        const CString v = set->GetAsString(field, r);
        // Empty cells are let through here, because IsDiameterTextValid makes no exception for
        // them itself.
        if (v.IsEmpty() || IsDiameterTextValid(v)) continue;
        CString text;
        text.Format(L"原位标注直径出错,第%d跨", r);
        Add(found, text + GetYwbzGjKindName(comId, field), members);
        // Leaves the rows of this field only: with kj bad in spans 2 and 4, span 2 is reported and
        // the next field is still tested.
        break;
      }
    }
  }
}

// Each part fills its own list, and the lists are handed over in the order walls, columns, beams.
void CCheck::CheckAdjustDiameter(ErrList& found) {
  ErrList walls, columns, beams;
  CheckWallAdjustDiameter(walls);
  CheckPoleAdjustDiameter(columns);
  CheckYwbzDiameter(beams);
  SLPubFun::AppendErrorInfo(found, walls);
  SLPubFun::AppendErrorInfo(found, columns);
  SLPubFun::AppendErrorInfo(found, beams);
}

// The array is both read and extended: a component already in it is skipped, and one found bad is
// added. Passing the same array on to CheckVectorDiameter and CheckCustomGjDiameter keeps a
// component to one finding across the three.
void CCheck::CheckAttrDiameter(ErrList& found, AcArray<int>& reported) {
  for (int comId : FloorComponents()) {
    if (Reported(reported, comId)) continue;
    const CString prefix = TypeAndName(comId) + L" 属性参数直径错误:";
    const auto set = CQzComParamsOpr::GetComponentFullGJSX(comId);
    if (!set) continue;
    CString text = prefix, other = prefix;
    bool bad = false, badOther = false;
    for (int r = 1; r <= set->GetRowCount(); ++r) {
      const CString type = set->GetAsString(G::DataType, r);
      const CString value = set->GetAsString(G::parmvalue, r);
      // Type "1" holds a single rebar text and type "4" a table of them, hence two validators and
      // two messages. All rows are read before anything is reported, so one finding names each bad
      // parameter of its type.
      if (type == L"1" && !IsDiameterTextValid(value)) {
        text += set->GetAsString(G::parmdisplayname, r);
        bad = true;
      } else if (type == L"4" && !IsQtgjTextValid(value)) {
        other += set->GetAsString(G::parmdisplayname, r);
        badOther = true;
      }
    }
    // Type "1" goes first: a component that is bad in both ways gets this message only, and its
    // tables are not mentioned.
    if (bad) {
      Add(found, text, {});
      reported.append(comId);
    } else if (badOther) {
      Add(found, other, {});
      reported.append(comId);
    }
  }
}

void CCheck::CheckVectorDiameter(ErrList& found, AcArray<int>& reported) {
  for (int comId : FloorComponents()) {
    if (Reported(reported, comId)) continue;
    const auto set = CQzComParamsOpr::GetVectorParmDataSet(comId);
    if (!set) continue;
    CString text = CSLComponentManager::Instance()->GetComName(comId) + L" 图参数直径错误:";
    bool bad = false;
    for (int r = 1; r <= set->GetRowCount(); ++r) {
      // Bad rows are gathered into one finding per component, each msgInfo closed by a semicolon.
      if (set->GetAsString(L"datatype", r) != L"1" || IsDiameterTextValid(set->GetAsString(L"parmvalue", r))) continue;
      text += set->GetAsString(L"msgInfo", r) + L";";
      bad = true;
    }
    if (!bad) continue;
    Add(found, text, {});
    reported.append(comId);
  }
}

void CCheck::CheckCustomGjDiameter(ErrList& found, AcArray<int>& reported) {
  for (int comId : FloorComponents()) {
    if (Reported(reported, comId)) continue;
    std::vector<CString> bars, ties;
    if (!CQzComParamsOpr::GetCustomSteel(comId, bars, ties)) continue;
    CString text = TypeAndName(comId) + L"自定义钢筋直径错误:";
    bool bad = false;
    // The search may stop at the first bad text, since the message names the group and not the
    // text. Both groups are tested, so one finding can name the two.
    if (std::any_of(bars.begin(), bars.end(), [&](const CString& t) { return !IsDiameterTextValid(t); })) {
      text += L"全部纵筋";
      bad = true;
    }
    if (std::any_of(ties.begin(), ties.end(), [&](const CString& t) { return !IsDiameterTextValid(t); })) {
      text += L"箍筋或拉筋";
      bad = true;
    }
    if (!bad) continue;
    Add(found, text, {});
    reported.append(comId);
  }
}
