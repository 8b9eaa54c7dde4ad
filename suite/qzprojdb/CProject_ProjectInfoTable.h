// Field names of the project-information table: one named value per row.
#pragma once

class CProject_ProjectInfoTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* parmname = L"parmname";  // the key
    static constexpr const wchar_t* parmvalue = L"parmvalue";
  };
};
