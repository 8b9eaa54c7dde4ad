// Field names of the project's calculation results: one row per quantity
// that the suite's calculation stored for a component.
#pragma once

class CProject_ResultTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";  // the key
    static constexpr const wchar_t* comid = L"comid";  // int, the component
    static constexpr const wchar_t* floorid = L"floorid";  // int
    static constexpr const wchar_t* mainmode = L"mainmode";  // "0" consumption (quota), "1" bill
    static constexpr const wchar_t* calitemid = L"calitemid";  // first two characters: the calculation item
    static constexpr const wchar_t* quantity = L"quantity";  // text, in unit
    static constexpr const wchar_t* unit = L"unit";  // "m3", "m2", "10m3" ...
  };
};
