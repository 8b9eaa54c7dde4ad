// Field names of the project's floor table.
#pragma once

class CProject_FloorTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";          // floor id, the key
    static constexpr const wchar_t* showid = L"showid";  // display number; negative = underground
    static constexpr const wchar_t* lcmc = L"lcmc";      // floor name
    static constexpr const wchar_t* cg = L"cg";          // storey height, millimetres
    static constexpr const wchar_t* ldmbg = L"ldmbg";    // floor-surface elevation, millimetres
    static constexpr const wchar_t* ztjzmj = L"ztjzmj";  // main building area (m2), as text
    static constexpr const wchar_t* ytjzmj = L"ytjzmj";  // balcony building area (m2), as text
  };
};
