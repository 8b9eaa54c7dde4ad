#include "suite/qzprojdb/CProjectComponentsOpr.h"

#include "platform/text/crt.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/detail/project_schema.h"

namespace {

class VectorParmsAccess : public CAccessProject_TableBase {
 public:
  VectorParmsAccess() : CAccessProject_TableBase(qzsuite::projdb::VectorParmsTableDef()) {}
  std::unique_ptr<CSQLDataSet> OfComponent(int comId) {
    return Load(L"\"comid\" = ?1", {qzsuite::projdb::SqlParam(static_cast<long long>(comId))});
  }
};

}  // namespace

int CProjectComponentsOpr::GetVectorParmDataSet(int comId, NDataModelDataSet*& set) {
  set = VectorParmsAccess().OfComponent(comId).release();
  return set ? 1 : 0;
}

int CProjectComponentsOpr::GetVectorID(int comId) {
  CString text;
  return CComponentsContainer::GetComAttribute(comId, L"VectorID", text) ? _wtoi(text) : 0;
}

int CProjectComponentsOpr::GetVectorID_Gj(int comId) {
  CString text;
  if (CComponentsContainer::GetComAttribute(comId, L"VectorID_Gj", text)) return _wtoi(text);
  return GetVectorID(comId);
}
