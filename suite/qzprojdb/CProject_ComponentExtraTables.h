// Field names of what a component carries beside its parameter rows: its
// bill and quota rows, its section-graph (vector) parameters and its own
// rebar graphic.
#pragma once

class CProject_ComponentQDDETable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";              // row key
    static constexpr const wchar_t* comid = L"comid";        // the component
    static constexpr const wchar_t* qddetype = L"qddetype";  // int: 0 a bill item, 1 a quota item
    static constexpr const wchar_t* code = L"code";
    static constexpr const wchar_t* name = L"name";
    static constexpr const wchar_t* unit = L"unit";
    static constexpr const wchar_t* exp = L"exp";  // the quantity expression
    static constexpr const wchar_t* SortID = L"SortID";
    // The row's place in the component's item tree, four characters a level:
    // "0001" a bill item, "00010001" a quota under it; a text of another
    // length is a heading or an empty placeholder, no item.
    static constexpr const wchar_t* sortqdid = L"sortqdid";
  };
};

class CProject_VectorParmsTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";
    static constexpr const wchar_t* comid = L"comid";
    static constexpr const wchar_t* vectorid = L"vectorid";    // the section graph
    static constexpr const wchar_t* parmname = L"parmname";
    static constexpr const wchar_t* parmmode = L"parmmode";    // "Line"/"PLine": an edge of the section
    static constexpr const wchar_t* parmvalue = L"parmvalue";  // an edge: its property first ("1", "2" ...)
    static constexpr const wchar_t* SortID = L"SortID";
  };
};

class CProject_OwnGangjinVectorTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* comid = L"comid";  // the key: one graphic per component
    static constexpr const wchar_t* data = L"data";    // the graphic's bytes
  };
};
