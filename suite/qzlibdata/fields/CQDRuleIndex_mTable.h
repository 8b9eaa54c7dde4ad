// Field names of the bill library's index: chapters (codes of 2, 4 and 6
// characters) and, under the 6-character chapters, bill items (9 characters).
#pragma once

class CQDRuleIndex_mTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";              // int, the key; also the display order
    static constexpr const wchar_t* nodeid = L"nodeid";      // node code
    static constexpr const wchar_t* nodename = L"nodename";  // chapter name, or bill number + "  " + bill name
    static constexpr const wchar_t* qdid = L"qdid";          // bill number (bill items)
    static constexpr const wchar_t* unit = L"unit";          // unit (bill items)
    static constexpr const wchar_t* csxm = L"csxm";          // measure item, "1" for one (bill items)
  };

  // The variable set of a bill item, which the characteristics editor offers:
  // one row per named value of the item.
  struct CVariableFieldInfo {
    static constexpr const wchar_t* name = L"name";
    static constexpr const wchar_t* value = L"value";
  };
};
