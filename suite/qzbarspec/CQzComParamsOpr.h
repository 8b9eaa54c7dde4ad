// A component's rebar data, from its parameter rows:
//   parmtype 3: rebar texts (DataType "1"), 4: other rebar as an XML table
//     text (DataType "4") -- the full rebar attribute set;
//   parmtype 6: the section graph's rebar parameters (datatype "1",
//     msgInfo the display name);
//   parmtype 7: custom steel, parmname "zj" a longitudinal bar, any other
//     name a stirrup or tie.
#pragma once
#include <memory>
#include <vector>

#include "suite/qztables/NDataModelDataSet.h"

class CSysComParamsSetTable_GJSX {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* DataType = L"DataType";
    static constexpr const wchar_t* parmname = L"parmname";
    static constexpr const wchar_t* parmvalue = L"parmvalue";
    static constexpr const wchar_t* parmdisplayname = L"parmdisplayname";
  };
};

class CQzComParamsOpr {
 public:
  // Null when the project is not open; owned by the caller.
  static std::unique_ptr<NDataModelDataSet> GetComponentFullGJSX(int comId);
  // Fields datatype, parmname, parmvalue, msgInfo; null when the component
  // has no section-graph parameters.
  static std::unique_ptr<NDataModelDataSet> GetVectorParmDataSet(int comId);
  // The custom steel's diameter texts: 1 when the component has any.
  static int GetCustomSteel(int comId, std::vector<CString>& bars, std::vector<CString>& ties);
};
