// One parameter of a component, read from the project database's
// parameter rows (CSLComponentManager::GetComParmDataSet): the parmvalue
// of the first row whose parmname matches (regardless of case).
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CComParmsSet_ParmName {
 public:
  enum ParmKind { SL_ParmType = 0 };
  static constexpr const wchar_t* Width = L"hd";       // wall thickness / slab thickness
  static constexpr const wchar_t* VectorID = L"vectorid";  // the section-graph number
  static constexpr const wchar_t* DiBG = L"dbg";        // bottom elevation, mm
  static constexpr const wchar_t* DingBG = L"ddbg";     // top elevation, mm
};

class CComponentsContainer {
 public:
  // TRUE and the text when the component has the parameter; FALSE and value
  // untouched (the caller's default stays) when it has not or no project
  // is open.
  static BOOL GetComAttribute(int comId, const wchar_t* name, CString& value);
  static BOOL GetComAttribute(int comId, CComParmsSet_ParmName::ParmKind type, const wchar_t* name,
                              CString& value);
};
