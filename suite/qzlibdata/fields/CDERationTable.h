// Field names of the quota library's ration table (one row per quota item).
#pragma once

class CDERationTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";                  // int, the key; other items keep it as rationrow
    static constexpr const wchar_t* denumber = L"denumber";      // quota number, e.g. "1-1"
    static constexpr const wchar_t* subname = L"subname";        // quota name
    static constexpr const wchar_t* unit = L"unit";
    static constexpr const wchar_t* chapter = L"chapter";        // code of the ration's chapter
    static constexpr const wchar_t* extendflag = L"extendflag";  // int; 0 for rations added by the editor
  };
};
