#include "suite/qzprojdb/CProjectComponentsOpr.h"

#include "suite/qzprojdb/CAccessProject_ComVectorParmsTable.h"

int CProjectComponentsOpr::GetVectorParmDataSet(int comId, NDataModelDataSet*& set) {
  set = CAccessProject_ComVectorParmsTable().GetVectorParmDataSet(comId).release();
  return set ? 1 : 0;
}
