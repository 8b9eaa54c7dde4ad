// Field names of a component parameter set, as the suite's parameter
// tables and attribute sets share them.
#pragma once

// Spells each column name once as a compile-time wide string, so a mistyped name at a use fails to
// compile where a mistyped literal would not. The struct holds no state and needs no instance. The
// values mix their case, for example "parmname" beside "SubComType", and a changed letter gives a
// different string in a case-sensitive comparison.
class CSysComParamsSetTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* parmname = L"parmname";
    static constexpr const wchar_t* parmvalue = L"parmvalue";
    static constexpr const wchar_t* parmdisplayname = L"parmdisplayname";
    static constexpr const wchar_t* parmtype = L"parmtype";
    static constexpr const wchar_t* SubComType = L"SubComType";
    static constexpr const wchar_t* DataType = L"DataType";  // 7 = a component-id reference
    static constexpr const wchar_t* gangjin_mode = L"gangjin_mode";
    static constexpr const wchar_t* UpdateMode = L"UpdateMode";
    static constexpr const wchar_t* InputMode = L"InputMode";
    static constexpr const wchar_t* processType = L"processType";
    static constexpr const wchar_t* exp = L"exp";
    static constexpr const wchar_t* InvalidMsg = L"InvalidMsg";
    static constexpr const wchar_t* Hide = L"Hide";
    static constexpr const wchar_t* SortID = L"SortID";
    static constexpr const wchar_t* TreeNode = L"TreeNode";
  };
};
