// Field names of the quota library's chapter table: a tree of chapters told
// by their codes, a child's code beginning with its parent's.
#pragma once

class CDEChapterTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* chapter = L"chapter";          // text code, the key
    static constexpr const wchar_t* chaptername = L"chaptername";  // name shown in the tree
    static constexpr const wchar_t* px = L"px";                    // int order number
  };
};
