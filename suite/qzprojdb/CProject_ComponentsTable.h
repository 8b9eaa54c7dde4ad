// Field names of the project's component table.
#pragma once

class CProject_ComponentsTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";            // component id (comid), the key
    static constexpr const wchar_t* floorid = L"floorid";  // int
    static constexpr const wchar_t* comtype = L"comtype";  // int type code, family in the hundreds
    static constexpr const wchar_t* comname = L"comname";
    static constexpr const wchar_t* showid = L"showid";  // int, display order
    static constexpr const wchar_t* bz = L"bz";          // remark
  };
};
