#include "suite/qzprojdb/CProjectComponentsOpr.h"

#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/detail/component_snapshot.h"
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
  if (const auto* snapshot = qzsuite::projdb::CurrentSnapshot(); snapshot && snapshot->vectors) {
    set = qzsuite::projdb::SnapshotRows(*snapshot->vectors, snapshot->vectorRows, comId).release();
    return 1;
  }
  set = VectorParmsAccess().OfComponent(comId).release();
  return set ? 1 : 0;
}
