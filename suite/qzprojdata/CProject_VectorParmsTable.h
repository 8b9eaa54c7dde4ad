// Field names of a section-graph (vector) parameter set: one row per
// parameter of the graph, as a component carries it (ComVectorParms) or as a
// graph defines it.
#pragma once

class CProject_VectorParmsTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";
    static constexpr const wchar_t* comid = L"comid";
    static constexpr const wchar_t* parmname = L"parmname";
    static constexpr const wchar_t* parmvalue = L"parmvalue";
  };
};
