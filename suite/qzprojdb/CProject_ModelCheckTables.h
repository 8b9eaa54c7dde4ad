// Field names of the project tables the model check reads beside the
// component tables: the floors' rebar defaults and lap splices, and the
// rebar graphics' results.
#pragma once

// Per floor and component kind: the default concrete grade and cover.
// floorid 0 rows are the project's template, one per kind, in the order
// the kinds are listed; each floor has rows of its own.
class CProject_FloorGJXXInfoTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";
    static constexpr const wchar_t* floorid = L"floorid";      // 0: the project's template
    static constexpr const wchar_t* comtype = L"comtype";      // the kind (ConvertComType); -1 the cushion
    static constexpr const wchar_t* component = L"component";  // the kind's name ("柱", "梁" ...)
    static constexpr const wchar_t* tqd = L"tqd";              // concrete grade ("C30")
    static constexpr const wchar_t* bhc = L"bhc";              // cover, mm; empty when not set
  };
};

// Per floor: the lap-splice method by bar-diameter range.
class CProject_FloorDJXSTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";
    static constexpr const wchar_t* floorid = L"floorid";
    static constexpr const wchar_t* zjfw = L"zjfw";        // diameter range "12-22", mm
    static constexpr const wchar_t* spvalue = L"spvalue";  // horizontal bars: 1 the method the site cannot use
    static constexpr const wchar_t* szvalue = L"szvalue";  // vertical bars: the same
  };
};

// One row per bar of a component's rebar graphics.
class CProject_GraphicsResultV2Table {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";
    static constexpr const wchar_t* comid = L"comid";
    static constexpr const wchar_t* floorid = L"floorid";
    static constexpr const wchar_t* cadhandle = L"cadhandle";  // the entity the bar belongs to
    static constexpr const wchar_t* gjmc = L"gjmc";            // the bar's name
    static constexpr const wchar_t* cd = L"cd";                // length, mm (text)
    static constexpr const wchar_t* gs = L"gs";                // count (text)
    static constexpr const wchar_t* zz = L"zz";                // total weight, kg (text)
  };
};
