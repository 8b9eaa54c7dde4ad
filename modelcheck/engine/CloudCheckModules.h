// The module table "CloudCheckModule": one row per check type with its
// category, texts, level, progress weight, default choice and editions,
// read whole over the library service's connection 2. The module never
// writes it.
#pragma once
#include <memory>

#include "platform/collections/acarray.h"
#include "suite/qztables/NDataModelDataSet.h"

class CDataSet_CloudCheck : public CSQLDataSet {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";                 // the check type
    static constexpr const wchar_t* catagory = L"catagory";     // the picker tab, 1 to 5
    static constexpr const wchar_t* name = L"name";
    static constexpr const wchar_t* source = L"source";         // the code or standard behind it
    static constexpr const wchar_t* errorinfo = L"errorinfo";   // what a finding means
    static constexpr const wchar_t* method = L"method";         // the remedy
    static constexpr const wchar_t* description = L"description";
    static constexpr const wchar_t* level = L"level";           // 1 提醒, 2 疑似错误, 3 确定错误
    static constexpr const wchar_t* progress = L"progress";     // the weight in the progress bar
    static constexpr const wchar_t* enable = L"enable";         // 1 chosen by default on the start page
    static constexpr const wchar_t* slmode = L"slmode";         // 1 quantity, 2 rebar, 3 both editions
    static constexpr const wchar_t* sortid = L"sortid";
    static constexpr const wchar_t* showstyle = L"showstyle";   // bit 1 type level, bit 2 floor level
  };

  // The thirteen fields in order, "id" the key, table "CloudCheckModule";
  // returns the field count.
  int InitFieldStr() override;
};

// A new set holding the whole table, owned by the caller; null when the
// table cannot be read.
std::unique_ptr<CDataSet_CloudCheck> LoadCloudCheckModules();

// The default selection of a run: the check types of the current edition
// ("slmode" 1 or 3 in the quantity edition, 2 or 3 in the rebar edition;
// "enable" plays no part), every floor of the project in the floor table's
// order, and the edition's component types without the family headings
// (multiples of 100), the rebar edition's wall groups given as the walls
// they stand for. The three arrays are emptied first.
void GetAllCheckSelection(AcArray<int>& checkTypes, AcArray<int>& floorIds, AcArray<int>& comTypes);

// The check types of a module set that belong to an edition (run mode 0
// quantity, 1 rebar; any other mode selects none), in row order.
void SelectCheckTypesOfEdition(const NDataModelDataSet& modules, int runMode, AcArray<int>& checkTypes);
