// The conversion of one checked component to its target type.
#include <string>
#include <unordered_map>

#include "platform/mfc_file/mem_file.h"
#include "platform/text/crt.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzcustombar/CPillarDetailDataTrans.h"
#include "suite/qzprojdb/CProject_ComponentExtraTables.h"
#include "suite/qzprojdata/CSysComParamsSetTable.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/CProjectComponentsOpr.h"
#include "suite/qzprojdb/CProjectTransaction.h"
#include "suite/qzprojdb/CProject_ManageVectorGraph.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/gjcontrol/CGJ_UIControl.h"
#include "suite/qzshared/text/qzcommon_text.h"
#include "tools/GjLxChangeLogic.h"
#include "tools/GjLxChangeRun.h"

using P = CSysComParamsSetTable::CFieldInfo;
using V = CProject_VectorParmsTable::CFieldInfo;

namespace {

constexpr const wchar_t* kVectorId = L"VectorID";
constexpr const wchar_t* kVectorIdGj = L"VectorID_Gj";

bool IsVectorAttribute(const CString& name) {
  return name.CompareNoCase(kVectorId) == 0 || name.CompareNoCase(kVectorIdGj) == 0;
}

// The first row of each parameter name.
std::unordered_map<std::wstring, int> FirstRows(const NDataModelDataSet& set, const wchar_t* field) {
  std::unordered_map<std::wstring, int> rows;
  // emplace leaves an existing key alone, so a repeated name keeps its first row. Rows count from
  // 1, which frees 0 to mean "not found" in FirstRow.
  for (int r = 1; r <= set.GetRowCount(); ++r) rows.emplace(set.GetAsString(field, r).str(), r);
  return rows;
}

// Returns 0 for a missing name and for a null set, so callers need no null check of their own
// before the lookup.
int FirstRow(const NDataModelDataSet* set, const wchar_t* field, const CString& name) {
  if (!set) return 0;
  for (int r = 1; r <= set->GetRowCount(); ++r)
    if (set->GetAsString(field, r) == name) return r;
  return 0;
}

// Has the two columns but no rows, so a component without a section graph still has a set that
// ConvertComponent can dereference and write.
std::unique_ptr<CSQLDataSet> EmptyVectorSet() {
  auto set = std::make_unique<CSQLDataSet>();
  set->AddField(V::parmname, ftString);
  set->AddField(V::parmvalue, ftString);
  return set;
}

void CopyField(const NDataModelDataSet& from, NDataModelDataSet& to, const wchar_t* field, int fromRow, int toRow) {
  if (from.FindField(field) >= 0 && to.FindField(field) >= 0)
    to.SetAsString(field, toRow, from.GetAsString(field, fromRow));
}

}  // namespace

// Converts in a fixed order: the section parameters first, as they decide whether the target type
// fits at all, then name, section rows, component parameters, type, quantity list and remark. Each
// early return leaves the step uncommitted. True means that everything was committed.
bool CGjLxChangeLogic::ConvertComponent(int comId) {
  if (!run_) BeginRun();
  auto* manager = CSLComponentManager::Instance();
  // Everything this component writes goes back when a later step fails.
  CProjectTransaction::Step step;
  // Counts write failures apart from FailedCount, which ConvertVectorParms raises for graphs that
  // do not fit. It returns false so that a caller can report and leave in one statement.
  auto failWrite = [&](const wchar_t* what, const CString& why) {
    ++run_->writeFailures;
    AddMessage(CString(what) + L": " + why);
    return false;
  };
  if (!step.IsActive()) return failWrite(L"无法写入工程数据", L"");
  std::unique_ptr<CSQLDataSet> oldParms = manager->GetComParmDataSet(comId);
  if (!oldParms) return failWrite(L"无法读取构件参数", CString());
  const int src = manager->GetComType(comId);
  const auto pair = TypeMap.find(src);
  // A type without a target, or mapped to itself, is passed over without a message or a count.
  if (pair == TypeMap.end() || pair->second == src) return false;
  const int dst = pair->second;
  if (IsSwapPair(src, dst)) {
    // Asked once a run; the answer holds for every component of such a pair.
    if (run_->swapAnswer == 0)
      run_->swapAnswer = UIFunction::QZMessageBox(L"上、下部钢筋将进行上下对调，是否继续?", L"", MB_YESNO);
    if (run_->swapAnswer != IDYES) return false;
  }
  std::unique_ptr<CSQLDataSet> newVector;
  int newVectorId = 0;
  if (!ConvertVectorParms(comId, src, dst, newVector, newVectorId)) return false;
  CString name = RenameForTarget(dst, comId);
  // RenameForTarget returns an empty name in two cases: the write failed, or the floor's names are
  // unknown. The flag tells them apart; in the second case the present name is kept.
  if (run_->renameFailed) return failWrite(L"无法写入构件名称", CString());
  if (name.IsEmpty()) name = manager->GetComName(comId);
  if (!manager->SetVectorParmDataSet(comId, *newVector)) return failWrite(L"无法写入截面参数", CString());
  std::unique_ptr<CSQLDataSet> newParms = CGJ_UIControl::Instance()->GetComTypeParm(run_->floor, dst);
  // Runs before the type is written because it still reads the component's old attributes by
  // comId, both for the other mode's graph and for the carry-over.
  ConvertComParms(comId, src, dst, newVectorId, *oldParms, *newParms, run_->oldVector.get());
  manager->FreeComponentMem(comId);
  CAccessProject_ComponentsTable components;
  // A type that was not written keeps the component as it was.
  if (!components.SetComType(comId, dst)) return failWrite(L"无法写入构件类型", components.GetLastError());
  if (!manager->SetComParmDataSet(comId, *newParms)) return failWrite(L"无法写入构件参数", CString());
  LoadTarget(dst);
  const CString list = run_->lists[dst].WithLast(comId, name);
  if (!config_->ResetComQDDE(comId, dst, list)) return failWrite(L"无法写入构件的清单定额", CString());
  SetRemarkFromVector(src, comId, newVectorId);
  if (!step.Commit()) return failWrite(L"无法写入工程数据", CString());
  // Kept: the run knows the component under its new type and name.
  run_->names[dst].insert(name.str());
  // The books of the run change only after the commit, so a failed component reserves neither name
  // nor suffix. If "A" became "A_2", the next search for "A" starts at 3.
  if (!run_->renamedFrom.IsEmpty()) run_->nextSuffix[dst][run_->renamedFrom.str()] = run_->renamedSuffix + 1;
  run_->lists[dst].Put(comId, name);
  return true;
}

// Chooses the target's section graph and fills its parameter rows. A graph of the project is
// copied for the target type, while others must be allowed for the source type and are translated
// by the configured mapping. On false the caller must use neither output.
bool CGjLxChangeLogic::ConvertVectorParms(int comId, int src, int dst, std::unique_ptr<CSQLDataSet>& newSet,
                                          int& newVectorId) {
  if (!run_) BeginRun();
  const int mode = CQZUI_Context::Instance()->GetSoftRunMode();
  CString text;
  const bool has = CComponentsContainer::GetComAttribute(comId, mode == 0 ? kVectorId : kVectorIdGj, text) != FALSE;
  const int v = _wtoi(text);
  NDataModelDataSet* oldRaw = nullptr;
  CProjectComponentsOpr::GetVectorParmDataSet(comId, oldRaw);
  // Held by the run rather than locally, because ConvertComParms reads these old section values
  // after this method has returned.
  run_->oldVector.reset(static_cast<CSQLDataSet*>(oldRaw));
  if (!has || v == 0) {
    // A component without a section graph changes type without one.
    newVectorId = 0;
    newSet = EmptyVectorSet();
    return true;
  }
  CGJ_SimParmList mappings;
  if (CProject_ManageVectorGraph::IsProjectGraph(v)) {
    newVectorId = v;
    if (src == 504) {
      ++FailedCount;
      return false;
    }
    // The copy gets its own id under the target type. The mappings stay empty on this path, so its
    // rows are filled by equal names alone.
    const int copy = CopyProjectVector(v, dst);
    if (copy < 0) return false;
    newVectorId = copy;
  } else {
    if (!config_->IsVectorAllowed(src, v)) {
      ++FailedCount;
      return false;
    }
    if (!config_->GetVectorMapping(src, dst, v, newVectorId, mappings)) return false;
  }
  newSet = CGJ_UIControl::Instance()->GetVectorParmsTable(newVectorId);
  if (!newSet) {
    // The target type has no such graph: the section graph does not fit.
    ++FailedCount;
    return false;
  }
  const NDataModelDataSet* old = run_->oldVector.get();
  if (newSet->FindField(V::vectorid) < 0) newSet->AddField(V::vectorid, ftInteger);
  for (int r = 1; r <= newSet->GetRowCount(); ++r) {
    newSet->SetAsInteger(V::vectorid, r, newVectorId);
    const CString name = newSet->GetAsString(V::parmname, r);
    CString value;
    // A mapping goes before an equal name. A row that neither reaches keeps the value it came with
    // from the target graph's table.
    if (MapVectorParm(mappings, name, old, value)) {
      newSet->SetAsString(V::parmvalue, r, value);
      continue;
    }
    for (int o = 1; old && o <= old->GetRowCount(); ++o)
      if (old->GetAsString(V::parmname, o) == name) newSet->SetAsString(V::parmvalue, r, old->GetAsString(V::parmvalue, o));
  }
  return true;
}

// Returns the new graph's id, or -1 when the name cannot be read or the insertion fails. The info
// block and the graph data are optional: if either cannot be read, the insertion goes on without
// it.
int CGjLxChangeLogic::CopyProjectVector(int vectorId, int dst) {
  CString name;
  if (!CProject_ManageVectorGraph::GetSLVectorName(vectorId, name)) return -1;
  std::vector<BYTE> block;
  CSLVectorInfo* info = nullptr;
  if (CProject_ManageVectorGraph::GetSLVectorInfo(vectorId, info) == 1 && info) {
    // The block is copied out so that info can be deleted here and the bytes still live until the
    // insertion.
    block = info->block;
    delete info;
  }
  BYTE* data = nullptr;
  int size = 0;
  CMemFile file;
  if (CProject_ManageVectorGraph::GetSLVectorData(vectorId, data, size) == 1) {
    if (size > 0) file.Write(data, static_cast<UINT>(size));
    delete[] data;
  }
  int newId = -1, second = 0;
  if (!CProject_ManageVectorGraph::InsertVector2Project(dst, name, file, block.empty() ? nullptr : block.data(),
                                                       static_cast<int>(block.size()), L"", newId, second))
    return -1;
  return newId;
}

// Takes the first mapping for the name that yields a value. Flag 0 copies the old parameter named
// in FromParmName, flag 1 takes FromParmName itself as the value, and flag 2 evaluates it as a
// sum. On 0 the caller falls back to the old row of the same name.
int CGjLxChangeLogic::MapVectorParm(const CGJ_SimParmList& mappings, const CString& name,
                                    const NDataModelDataSet* oldSet, CString& value) {
  for (const CGJ_SimParmInfo* m : mappings) {
    if (m->ToParmName != name) continue;
    switch (m->ChangeFlag) {
      case 0: {
        const int r = FirstRow(oldSet, V::parmname, m->FromParmName);
        // Continues the loop over the mappings, not the switch, so a later mapping for the same
        // name still gets its chance.
        if (r == 0) continue;
        value = oldSet->GetAsString(V::parmvalue, r);
        return 1;
      }
      case 1: value = m->FromParmName; return 1;
      case 2: value = EvalVectorParmSum(m->FromParmName, oldSet); return value.IsEmpty() ? 0 : 1;
      default: continue;
    }
  }
  return 0;
}

// Reads "names:sum", with the names separated by "|". With b = 200 and h = 300, "b|h:b+h+50" gives
// "550". A part that cannot be resolved refuses the whole sum with a message and an empty result,
// so a partial total is never returned.
CString CGjLxChangeLogic::EvalVectorParmSum(const CString& expression, const NDataModelDataSet* oldSet) {
  auto refuse = [&](const CString& why) {
    CString text;
    text.Format(L"截面参数求和式“%s”%s,未计算。", expression, why);
    AddMessage(text);
    return CString();
  };
  const int colon = expression.Find(L':');
  if (colon < 0) return refuse(L"缺少“:”");
  CStringArray names;
  {
    CString list = expression.Left(colon);
    for (int start = 0; start <= list.GetLength();) {
      int bar = list.Find(L'|', start);
      if (bar < 0) bar = list.GetLength();
      CString one = list.Mid(start, bar - start);
      one.Trim();
      if (!one.IsEmpty()) names.Add(one);
      start = bar + 1;
    }
  }
  const CString sum = expression.Mid(colon + 1);
  long long total = 0;
  int terms = 0;
  // The "<=" also visits the piece after a final "+": "b+" ends in an empty term and is refused
  // instead of counting as b.
  for (int start = 0; start <= sum.GetLength();) {
    int plus = sum.Find(L'+', start);
    if (plus < 0) plus = sum.GetLength();
    CString term = sum.Mid(start, plus - start);
    term.Trim();
    start = plus + 1;
    if (term.IsEmpty()) return refuse(L"有空的加项");
    // A term is a listed name, whole (never a part of another name), or a number.
    bool listed = false;
    // Listed names are tried before numbers, so a parameter whose name is all digits is looked up
    // and not added as a number.
    for (int i = 0; i < names.GetSize() && !listed; ++i) listed = names[i] == term;
    if (listed) {
      const int r = FirstRow(oldSet, V::parmname, term);
      if (r == 0) return refuse(L"中的“" + term + L"”在原截面参数中没有");
      total += _wtoi(oldSet->GetAsString(V::parmvalue, r));
    } else if (qzcommon::IsNumeric(term)) {
      total += _wtoi(term);
    } else {
      return refuse(L"中的“" + term + L"”不是列出的参数名");
    }
    ++terms;
  }
  if (terms == 0) return refuse(L"没有加项");
  CString value;
  value.Format(L"%lld", total);
  return value;
}

// Fills newSet, which arrives with the target type's own rows, in place: first the two graph ids,
// then the mapped parameters, and last, through CarryOverComParms, the unmapped ones of equal
// name. Rows that none of these reach keep the target type's values.
void CGjLxChangeLogic::ConvertComParms(int comId, int src, int dst, int newVectorId, const NDataModelDataSet& oldParms,
                                       NDataModelDataSet& newSet, const NDataModelDataSet* oldVector) {
  if (src == 203) CPillarDetailDataTrans::TrimWallSteel(comId);
  const int mode = CQZUI_Context::Instance()->GetSoftRunMode();
  const wchar_t* own = mode == 0 ? kVectorId : kVectorIdGj;
  const wchar_t* other = mode == 0 ? kVectorIdGj : kVectorId;
  int otherId = 0;
  // Both run modes share a graph of the project, so its id goes into both attributes. Otherwise
  // the other mode's graph is mapped on its own, and its id stays 0 when the component has none.
  if (CProject_ManageVectorGraph::IsProjectGraph(newVectorId)) {
    otherId = newVectorId;
  } else {
    CString text;
    if (CComponentsContainer::GetComAttribute(comId, other, text) && _wtoi(text) != 0)
      config_->GetVectorMappingOfRunType(src, dst, _wtoi(text), otherId, mode == 0 ? 3 : 5);
  }
  CGJ_SimParmList mappings;
  config_->GetComParms(src, dst, mappings);
  const auto oldRows = FirstRows(oldParms, P::parmname);
  for (int r = 1; r <= newSet.GetRowCount(); ++r) {
    const CString name = newSet.GetAsString(P::parmname, r);
    if (name.CompareNoCase(own) == 0 || name.CompareNoCase(other) == 0) {
      CString id;
      id.Format(L"%d", name.CompareNoCase(own) == 0 ? newVectorId : otherId);
      newSet.SetAsString(P::parmvalue, r, id);
      continue;
    }
    const CGJ_SimParmInfo* remembered = nullptr;
    // Several mappings may name one target. Flag 2 writes during the scan, flag 1 ends it, and
    // otherwise the last match is remembered. With flag 2 followed by flag 0, the section value is
    // written first and then replaced by the old parameter, if that row exists; in the reverse
    // order the section value stands.
    for (const CGJ_SimParmInfo* m : mappings) {
      if (m->ToParmName != name) continue;
      remembered = m;
      if (m->ChangeFlag == 2) CopyVectorParmToComParm(oldVector, m->FromParmName, name, newSet);
      if (m->ChangeFlag == 1) break;
    }
    if (!remembered) continue;
    if (remembered->ChangeFlag == 1) {
      // With flag 1 FromParmName is the value itself, and the row's other fields come from the old
      // row of the target's name. Without such a row nothing is written.
      const auto it = oldRows.find(name.str());
      if (it != oldRows.end()) CopyParmRow(oldParms, newSet, it->second, r, true, remembered->FromParmName);
    } else if (remembered->ChangeFlag == 0) {
      const auto it = oldRows.find(remembered->FromParmName.str());
      if (it != oldRows.end())
        CopyParmRow(oldParms, newSet, it->second, r, true, oldParms.GetAsString(P::parmvalue, it->second));
    }
  }
  CarryOverComParms(comId, src, dst, newSet);
}

// Returns 0 and leaves newSet unchanged when either side lacks the name; a null oldVector counts
// as lacking it.
int CGjLxChangeLogic::CopyVectorParmToComParm(const NDataModelDataSet* oldVector, const CString& from,
                                              const CString& to, NDataModelDataSet& newSet) {
  const int r = FirstRow(oldVector, V::parmname, from);
  const int t = FirstRow(&newSet, P::parmname, to);
  if (r == 0 || t == 0) return 0;
  newSet.SetAsString(P::parmvalue, t, oldVector->GetAsString(V::parmvalue, r));
  return 1;
}

// Brings over what the mappings do not mention. The full attribute set is read by comId, so this
// must run while the component still has its old type.
void CGjLxChangeLogic::CarryOverComParms(int comId, int src, int dst, NDataModelDataSet& newSet) {
  std::unique_ptr<CSQLDataSet> full = CQZUI_Context::Instance()->GetComponentFullGJSX(comId);
  if (!full) return;
  CGJ_SimParmList mappings;
  config_->GetComParms(src, dst, mappings);
  std::unordered_set<std::wstring> mapped;
  for (const CGJ_SimParmInfo* m : mappings) mapped.insert(m->ToParmName.str());
  const auto newRows = FirstRows(newSet, P::parmname);
  for (int r = 1; r <= full->GetRowCount(); ++r) {
    const CString name = full->GetAsString(P::parmname, r);
    // A mapped name is skipped even if its mapping found no source, so the target's value is not
    // overwritten by an equal name. The graph ids are skipped because ConvertComParms has already
    // set them.
    if (IsVectorAttribute(name) || mapped.count(name.str())) continue;
    const auto to = newRows.find(name.str());
    if (to == newRows.end()) continue;
    // These three keep the component's value even where the input modes of the two types differ.
    const bool forced = name == L"kj" || name == L"stcj" || name == L"xbtcj";
    CopyParmRow(*full, newSet, r, to->second, forced, forced ? full->GetAsString(P::parmvalue, r) : CString());
  }
}

// Copies one parameter's descriptive fields and, under a condition, its value. With forced the
// caller's value is used and written; otherwise the value comes from the source row and is written
// only when both rows have the same InputMode.
void CGjLxChangeLogic::CopyParmRow(const NDataModelDataSet& from, NDataModelDataSet& to, int fromRow, int toRow,
                                   bool forced, CString value) {
  if (!run_) BeginRun();
  if (!forced) value = from.GetAsString(P::parmvalue, fromRow);
  // "工程 " values are elevations of the project: the target's are the floor's.
  if (from.GetAsString(P::parmdisplayname, fromRow).Find(L"工程 ") >= 0 && qzcommon::IsNumeric(value) &&
      run_->ldmbgKnown) {
    // With run_->ldmbg at 3000, a value of 3500 becomes 500. Forced values are converted too; text
    // that is not numeric, or a floor whose elevation is unknown, leaves the value as it is.
    value.Format(L"%d", _wtoi(value) - run_->ldmbg);
  }
  for (const wchar_t* f : {P::gangjin_mode, P::UpdateMode, P::SubComType, P::parmtype, P::parmdisplayname})
    CopyField(from, to, f, fromRow, toRow);
  // InputMode is not among the copied fields, so this compares with the target type's own mode.
  if (forced || from.GetAsString(P::InputMode, fromRow) == to.GetAsString(P::InputMode, toRow))
    to.SetAsString(P::parmvalue, toRow, value);
  for (const wchar_t* f : {P::DataType, P::processType, P::exp, P::InvalidMsg, P::Hide, P::SortID, P::TreeNode})
    CopyField(from, to, f, fromRow, toRow);
}

// Gives the component a name that is free among those of the target type. If "A" and "A_1" are
// taken, it becomes "A_2", and renamedFrom "A" with renamedSuffix 2 is left for ConvertComponent
// to book after the commit.
CString CGjLxChangeLogic::RenameForTarget(int dst, int comId) {
  LoadTarget(dst);
  // Cleared for each component; otherwise ConvertComponent would book the previous component's
  // suffix again.
  run_->renamedFrom.Empty();
  run_->renameFailed = false;
  if (!run_->floorRead) return CString();  // the floor's names are unknown: the name stays
  auto* manager = CSLComponentManager::Instance();
  CString name = manager->GetComName(comId);
  const auto& taken = run_->names[dst];
  if (taken.count(name.str())) {
    // A new entry starts at 0, which counts as unset and makes the search begin at 1. The stored
    // number only saves retrying suffixes; the loop still tests each candidate against the taken
    // names.
    int& next = run_->nextSuffix[dst][name.str()];
    int n = next < 1 ? 1 : next;
    CString candidate;
    for (;; ++n) {
      candidate.Format(L"%s_%d", name, n);
      if (!taken.count(candidate.str())) break;
    }
    run_->renamedFrom = name;
    run_->renamedSuffix = n;
    name = candidate;
  }
  if (!manager->SetComName(comId, name)) {
    run_->renameFailed = true;
    return CString();
  }
  return name;
}

// Applies to the source types 503 and 504 only. A graph without remark text leaves the component's
// remark alone, and the outcome does not affect the conversion.
void CGjLxChangeLogic::SetRemarkFromVector(int src, int comId, int newVectorId) {
  if (src != 503 && src != 504) return;
  CString text;
  if (CProject_ManageVectorGraph::GetSLVectorBzInfo(newVectorId, text))
    CAccessProject_ComponentsTable().SetComponentBz(comId, text);
}
