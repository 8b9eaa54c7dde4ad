/*
 * Flags components whose section still holds a size of 0 or 1. CheckProject refreshes the type
 * cache and the exclusions, then goes through the components in scope. For each one
 * BuildVectorParms lays the component's own values over the defaults of its section graph, and
 * IsUnsetSize judges the merged rows until one fails. LoadConfig has to come before that loop,
 * because IsUnsetSize reads the exclusions it stores.
 */
#include "modelcheck/detailing/CheckJMCC.h"

#include <vector>

#include "modelcheck/engine/CheckContext.h"
#include "modelcheck/engine/CloudCheckConfig.h"
#include "modelcheck/engine/CloudEdition.h"
#include "modelcheck/engine/ComponentCaches.h"
#include "modelcheck/detailing/ConfigEntryMessage.h"
#include "platform/text/crt.h"
#include "suite/qzprojdata/vectorgraph/UIFunction_VectorParms.h"
#include "suite/qzprojdb/CProjectComponentsOpr.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/CProject_ManageVectorGraph.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace CheckEntAttr {

void CCheckJMCC::LoadConfig() {
  CString value;
  cloudcheck::ReadConfigValue(L"CheckJMCC", L"NoCheckVectorParm", value);
  CStringArray rejected;
  excludedParms = cloudcheck::ParseExclusionTable(value, &rejected);
  modelcheck::ReportSkippedConfigEntries(L"CheckJMCC", L"NoCheckVectorParm", rejected);
}

std::unique_ptr<NDataModelDataSet> CCheckJMCC::BuildVectorParms(int comId) {
  const bool rebar = IsCloudRebarEdition();
  std::vector<BYTE> data;
  int size = 0;
  if (rebar)
    CProject_ManageVectorGraph::GetGJVectorData(CProjectComponentsOpr::GetVectorID_Gj(comId), data, size);
  else
    CProject_ManageVectorGraph::GetSLVectorData(CProjectComponentsOpr::GetVectorID(comId), data, size);
  std::unique_ptr<NDataModelDataSet> set = UIFunction::GetVectorParms(data.data(), size);
  // Without graph rows there is nothing to overlay, so the component's own values are not even
  // fetched.
  if (set->GetRowCount() == 0) return set;
  NDataModelDataSet* values = nullptr;
  CProjectComponentsOpr::GetVectorParmDataSet(comId, values);
  // The call above hands back a raw pointer; taking it over here frees the set on every way out.
  const std::unique_ptr<NDataModelDataSet> own(values);
  // Without own values the graph's defaults stand and are judged as they are.
  if (!own) return set;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    const CString name = set->GetAsString(L"parmname", r);
    // The graph decides which rows exist: a default of 0 becomes 300 if the component's row of
    // that name says 300, while own rows with names unknown to the graph are ignored.
    for (int k = 1; k <= own->GetRowCount(); ++k)
      if (own->GetAsString(L"parmname", k) == name) {
        set->SetAsString(L"parmvalue", r, own->GetAsString(L"parmvalue", k));
        break;
      }
  }
  return set;
}

int CCheckJMCC::IsDigitsOnly(const CString& text) {
  // An empty text must fail here, as _wtoi would turn it into 0 and make it look like an unset
  // size.
  if (text.IsEmpty()) return 0;
  for (int i = 0; i < text.GetLength(); ++i)
    if (text.GetAt(i) < L'0' || text.GetAt(i) > L'9') return 0;
  return 1;
}

bool CCheckJMCC::IsUnsetSize(int comType, const CString& parmName, const CString& parmMode, const CString& dataType,
                             const CString& value) const {
  if (parmName == L"Insert_Pt_Bg") return false;
  // Exclusions hold per component type; the same parameter name is still judged for other types.
  const auto excluded = excludedParms.find(comType);
  if (excluded != excludedParms.end())
    for (int i = 0; i < excluded->second.GetSize(); ++i)
      if (excluded->second[i] == parmName) return false;
  // Texts such as "-1", "1.0" or "1*200" are not digits only and never count as unset.
  if (parmMode != L"TextParm" || dataType != L"2" || !IsDigitsOnly(value)) return false;
  const int v = _wtoi(value);
  // The number is compared, not the text, so "00" and "01" count too.
  return v == 0 || v == 1;
}

void CCheckJMCC::CheckProject(CheckFindingList& out) {
  RefreshComponentCaches();
  LoadConfig();
  CFloorShowIds floors;
  floors.LoadFromProject();
  for (int i = 0; i < g_comTypeCache.GetSize(); ++i) {
    const int id = g_comTypeCache.GetKeyAt(i);
    const int type = g_comTypeCache.GetValueAt(i);
    if (!context || !context->IsComInScope(id, 104)) continue;
    const std::unique_ptr<NDataModelDataSet> set = BuildVectorParms(id);
    for (int r = 1; r <= set->GetRowCount(); ++r) {
      if (!IsUnsetSize(type, set->GetAsString(L"parmname", r), set->GetAsString(L"parmmode", r),
                       set->GetAsString(L"datatype", r), set->GetAsString(L"parmvalue", r)))
        continue;
      ComIdErrorInfo info;
      if (FillErrorInfoFromCom(id, info, floors)) {
        info.message.Format(L"%s截面尺寸存在0或1", CSLComponentManager::Instance()->GetComName(id));
        out.Add(info);
      }
      // Stops at the first unset size, so a component gives at most one finding however many of
      // its rows fail.
      break;
    }
  }
}

CCheckAttr* MakeCCheckJMCC() { return new CCheckJMCC; }

}  // namespace CheckEntAttr
