// Field names of the bill library's bill table: per bill item, the quota
// numbers that go with it.
#pragma once

class CQDBillTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";                // int, the key
    static constexpr const wchar_t* qdnumber = L"qdnumber";    // the bill item's 9-character node code
    // Groups separated by ";", each an optional title and "$", then quota
    // numbers separated by ",", where "1-1~1-4" stands for a range.
    static constexpr const wchar_t* dechapter = L"dechapter";
  };
};
