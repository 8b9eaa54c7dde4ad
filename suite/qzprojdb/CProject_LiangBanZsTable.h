// Field names of the project's beam/slab conversion table: one row per
// conversion of chosen beams into an equivalent slab thickness. Values are
// stored in thousandths of the units shown (m3, m2, mm); see
// CAccessProject_LiangBanZsTable::Trans2OutInfo.
#pragma once

class CProject_LiangBanZsTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";
    static constexpr const wchar_t* floorid = L"floorid";
    static constexpr const wchar_t* liangvolume = L"liangvolume";
    static constexpr const wchar_t* banvolume = L"banvolume";
    static constexpr const wchar_t* banarea = L"banarea";
    static constexpr const wchar_t* banhd = L"banhd";
  };
};
