// The section-graph parameters of the project's components (table
// ComVectorParms; fields: CProject_VectorParmsTable::CFieldInfo).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"

class CAccessProject_ComVectorParmsTable : public CAccessProject_TableBase {
 public:
  // Creates the table when missing.
  CAccessProject_ComVectorParmsTable();
  // The component's rows in their order; null without a project.
  std::unique_ptr<CSQLDataSet> GetVectorParmDataSet(int comId);
  // The component's rows become the set's rows (parmname, parmvalue), in
  // one transaction; FALSE and nothing changed on a failure.
  BOOL SetVectorParmDataSet(int comId, const NDataModelDataSet& set);
};
