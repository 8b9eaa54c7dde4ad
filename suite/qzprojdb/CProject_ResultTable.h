// Field names of the project's result table: one row per quantity that the
// suite's calculation wrote for a component, under a bill item ("mainmode"
// "1") or a quota item ("0").
#pragma once

class CProject_ResultTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";                // int, the key
    static constexpr const wchar_t* comid = L"comid";          // int, the component
    static constexpr const wchar_t* floorid = L"floorid";      // int, the component's floor
    static constexpr const wchar_t* cadhandle = L"cadhandle";  // handles of its drawing entities, joined by "|"
    static constexpr const wchar_t* calitemid = L"calitemid";  // calculation item: its first two characters name it;
                                                               // a quota's starts with its bill's
    static constexpr const wchar_t* nodeid = L"nodeid";        // bill node
    static constexpr const wchar_t* qddeid = L"qddeid";        // bill or quota number
    static constexpr const wchar_t* qddename = L"qddename";    // its name
    static constexpr const wchar_t* unit = L"unit";            // "m3", "m2", "10m3" ...
    static constexpr const wchar_t* quantity = L"quantity";    // a number as text, in unit
    static constexpr const wchar_t* mainmode = L"mainmode";    // "1" bill result, "0" quota result
    static constexpr const wchar_t* ccinfo = L"ccinfo";        // the pieces counted, joined by ","
    static constexpr const wchar_t* comname = L"comname";
    static constexpr const wchar_t* rationrow = L"rationrow";  // the quota's row in the quota library
    // The calculation item's kind: "清单" a bill/quota quantity, "实体" an
    // entity's own quantity; empty for rows written before it was kept.
    static constexpr const wchar_t* calitemname = L"calitemname";
  };
};
