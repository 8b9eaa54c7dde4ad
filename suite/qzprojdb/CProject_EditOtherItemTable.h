// Field names of the project's other-items table (one row per other item).
#pragma once

class CProject_EditOtherItemTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";                    // int, the key
    static constexpr const wchar_t* floorid = L"floorid";          // "%d" of the floor id
    static constexpr const wchar_t* floorshowid = L"floorshowid";  // "%d" of the floor's show id
    static constexpr const wchar_t* indexs = L"indexs";            // int, order within the floor
    static constexpr const wchar_t* calitemname = L"calitemname";  // "1" free formula, "2".."35" predefined
    static constexpr const wchar_t* calitemnamelistdata = L"calitemnamelistdata";  // sub-items as XML text
    static constexpr const wchar_t* transformula = L"transformula";
    static constexpr const wchar_t* variable = L"variable";
    static constexpr const wchar_t* quantity = L"quantity";
    static constexpr const wchar_t* unit = L"unit";
    static constexpr const wchar_t* mainmode = L"mainmode";            // "0" quota row, "1" bill row
    static constexpr const wchar_t* itemcharacter = L"itemcharacter";  // BLOB: bill item characteristics
    static constexpr const wchar_t* qdid = L"qdid";
    static constexpr const wchar_t* qdcode = L"qdcode";
    static constexpr const wchar_t* qdname = L"qdname";
    static constexpr const wchar_t* qdunit = L"qdunit";
    static constexpr const wchar_t* decode = L"decode";
    static constexpr const wchar_t* dename = L"dename";
    static constexpr const wchar_t* rationrow = L"rationrow";  // the quota's id in the quota library
  };
};
