// Field names of the project's bill results: one row per bill item the
// project uses (its id four characters long) and, under each, rows of its
// quotas (ids that begin with the bill row's id and are longer).
#pragma once

class CProjectQD_ResultTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";          // text, the key: "0001" a bill row, "00010001" a quota under it
    static constexpr const wchar_t* deid = L"deid";      // bill rows: the bill number (item code and three digits)
    static constexpr const wchar_t* decode = L"decode";  // bill rows: the node code of the bill item
    static constexpr const wchar_t* name = L"name";      // the row's name in the project's bill list
    static constexpr const wchar_t* dename = L"dename";  // the bill item's (or quota's) name
    static constexpr const wchar_t* unit = L"unit";
  };
};
