#include "suite/qzlogic/ComAct.h"

#include <map>

#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdb/CSLComponentManager.h"

namespace ComAct {

CString GetComLayer(int comId, const wchar_t* deflt) {
  static const std::map<int, const wchar_t*> layers{{1, L"QZ_梁"},   {2, L"QZ_柱"},   {3, L"QZ_墙"},
                                                    {4, L"QZ_板"},   {5, L"QZ_基础"}, {6, L"QZ_门窗"}};
  const int type = comId >= 0 ? CSLComponentManager::Instance()->GetComType(comId) : 0;
  const auto it = layers.find(type / 100);
  return it != layers.end() && type > 0 ? CString(it->second) : CString(deflt ? deflt : L"");
}

int RefreshJZBZOfComId(AcDbDatabase* db, const std::vector<int>& comIds) {
  std::map<int, AcArray<AcDbObjectId>> entities;
  SLPubFun::GetObjsOfComId(db, comIds, entities);
  int count = 0;
  for (const auto& [comId, ids] : entities) count += ids.length();
  return count;
}

}  // namespace ComAct
