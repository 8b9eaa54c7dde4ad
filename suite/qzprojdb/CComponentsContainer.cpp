/*
 * Reads single component attributes and moves whole components between the project database and
 * five parallel sets. Export collects the rows per component id and hands out storage sets; import
 * goes through set 1 row by row, picks or creates a target on the current floor, then fills it
 * through ReplaceComParms and AppendComponentExtras. The component id of set 1 ties the sets
 * together, as the rows of the others are found by their comid. The current floor comes from
 * CSLComponentManager.
 */
#include "suite/qzprojdb/CComponentsContainer.h"

#include <memory>
#include <set>

#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/detail/component_snapshot.h"

BOOL CComponentsContainer::GetComAttribute(int comId, const wchar_t* name, CString& value) {
  if (comId <= 0 || name == nullptr) return FALSE;
  // Under a read snapshot the component's rows are read where they stand,
  // without a set of their own (a run asks for attributes per component).
  if (const auto* snapshot = qzsuite::projdb::CurrentSnapshot(); snapshot && snapshot->parms) {
    // parmRows maps a component id to its row numbers in the shared set. An id that is not in it
    // has no parameters in the snapshot, and the database is not asked as a second source.
    const auto it = snapshot->parmRows.find(comId);
    if (it == snapshot->parmRows.end()) return FALSE;
    const CSQLDataSet& parms = *snapshot->parms;
    const CString wanted(name);
    const int nameField = parms.FindField(L"parmname"), valueField = parms.FindField(L"parmvalue");
    for (int r : it->second)
      if (parms.GetAsString(nameField, r).CompareNoCase(wanted) == 0) {
        value = parms.GetAsString(valueField, r);
        return TRUE;
      }
    return FALSE;
  }
  const auto set = CSLComponentManager::Instance()->GetComParmDataSet(comId);
  if (!set) return FALSE;
  const CString wanted(name);
  for (int r = 1; r <= set->GetRowCount(); ++r)
    if (set->GetAsString(L"parmname", r).CompareNoCase(wanted) == 0) {
      value = set->GetAsString(L"parmvalue", r);
      return TRUE;
    }
  return FALSE;
}

BOOL CComponentsContainer::GetComAttribute(int comId, CComParmsSet_ParmName::ParmKind, const wchar_t* name,
                                           CString& value) {
  return GetComAttribute(comId, name, value);
}



using CF = CProject_ComponentsTable::CFieldInfo;
using PF = CProject_ComParmsSet_ComIdTable::CFieldInfo;

namespace {

// Copies the fields and visible rows of a set into a storage set.
std::unique_ptr<CQZ_StorageDataSet> ToStorage(const NDataModelDataSet& from) {
  auto to = std::make_unique<CQZ_StorageDataSet>();
  auto copy = from.CloneStructure(true);
  to->LoadRowsFrom(*copy);
  // When the load leaves the set without fields, they are added from the source, so that a set
  // without rows still has columns that FindField can find.
  if (to->GetFieldCount() == 0)
    for (int f = 0; f < from.GetFieldCount(); ++f) to->AddField(from.GetFieldName(f), from.GetField(f)->GetFieldType());
  return to;
}

// Set 5: the own rebar graphics as (comid, data), the bytes as hexadecimal text.
std::unique_ptr<CQZ_StorageDataSet> EmptyRebarSet() {
  auto set = std::make_unique<CQZ_StorageDataSet>();
  set->AddField(L"comid", ftInteger);
  set->AddField(L"data", ftString);
  return set;
}

// Writes two upper-case digits per byte, high half first: the bytes 0x3F 0x0A give "3F0A". A size
// of 0 gives an empty text.
CString ToHex(const BYTE* data, int size) {
  static const wchar_t* digits = L"0123456789ABCDEF";
  std::wstring text;
  for (int i = 0; i < size; ++i) {
    text += digits[data[i] >> 4];
    text += digits[data[i] & 15];
  }
  return CString(text.c_str());
}

// The reverse of ToHex: "3F" gives 3 * 16 + 15 = 63. An odd length, a lower-case digit or another
// character returns false, and bytes may then hold the part decoded before it; an empty text
// succeeds with no bytes.
bool FromHex(const CString& text, std::vector<BYTE>& bytes) {
  bytes.clear();
  if (text.GetLength() % 2) return false;
  auto value = [](wchar_t c) { return c >= L'0' && c <= L'9' ? c - L'0' : (c >= L'A' && c <= L'F' ? c - L'A' + 10 : -1); };
  for (int i = 0; i < text.GetLength(); i += 2) {
    const int hi = value(text[i]), lo = value(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes.push_back(static_cast<BYTE>(hi * 16 + lo));
  }
  return true;
}

// The rows of a per-component set that belong to one component, as a set of their own.
std::unique_ptr<NDataModelDataSet> RowsOf(const NDataModelDataSet& from, const std::unique_ptr<CSQLDataSet>& shape,
                                         int comId) {
  auto rows = shape->CloneStructure(false);
  for (int r = 1; r <= from.GetRowCount(); ++r) {
    if (from.GetAsInteger(L"comid", r) != comId) continue;
    const int nr = rows->InsertRow(0);
    // Values go across as text and by field name, so the block's set may have its fields in
    // another order; a field that the table lacks is dropped.
    for (int f = 0; f < from.GetFieldCount(); ++f)
      if (rows->FindField(from.GetFieldName(f)) >= 0) rows->SetAsString(from.GetFieldName(f), nr, from.GetAsString(f, r));
  }
  return rows;
}

}  // namespace

int CComponentsContainer::GetComponentInfoDataSetArr(const CUIntArray& comIds, CQZ_StorageDataSet*& s1,
                                                     CQZ_StorageDataSet*& s2, CQZ_StorageDataSet*& s3,
                                                     CQZ_StorageDataSet*& s4, CQZ_StorageDataSet*& s5) {
  // The results start as null and are set only after everything has been read, so an early return
  // 0 leaves the caller nothing to free.
  s1 = s2 = s3 = s4 = s5 = nullptr;
  CAccessProject_ComponentsTable coms;
  CAccessProject_ComParmsSet_ComIdTable parms;
  CAccessProject_ComponentQDDETable qddeAccess;
  CAccessProject_VectorParmsTable vectorAccess;
  CAccessProject_OwnGangjinVectorTable rebarAccess;
  auto comRows = coms.GetEmptyDataSet();
  auto parmRows = parms.GetEmptyDataSet();
  auto qddeRows = qddeAccess.GetEmptyDataSet();
  auto vectorRows = vectorAccess.GetEmptyDataSet();
  auto rebarRows = EmptyRebarSet();
  if (!comRows || !parmRows || !qddeRows || !vectorRows) return 0;
  auto append = [](NDataModelDataSet& to, const NDataModelDataSet& from) {
    for (int r = 1; r <= from.GetRowCount(); ++r) {
      const int nr = to.InsertRow(0);
      for (int f = 0; f < from.GetFieldCount(); ++f) to.SetAsString(from.GetFieldName(f), nr, from.GetAsString(f, r));
    }
  };
  for (int i = 0; i < comIds.GetSize(); ++i) {
    const int id = static_cast<int>(comIds[i]);
    CComponentRecord rec;
    if (!coms.GetComponentRecord(id, rec)) return 0;
    const int r = comRows->InsertRow(0);
    comRows->SetAsInteger(CF::id, r, rec.id);
    comRows->SetAsInteger(CF::floorid, r, rec.floorId);
    comRows->SetAsInteger(CF::comtype, r, rec.comType);
    comRows->SetAsString(CF::comname, r, rec.comName);
    comRows->SetAsInteger(CF::showid, r, rec.showId);
    comRows->SetAsString(CF::bz, r, rec.bz);
    auto own = parms.GetComParmDataSet(id);
    auto qdde = qddeAccess.GetQDDEDataSet(id);
    auto vectors = vectorAccess.GetVectorParmDataSet(id);
    if (!own || !qdde || !vectors) return 0;
    append(*parmRows, *own);
    append(*qddeRows, *qdde);
    append(*vectorRows, *vectors);
    BYTE* buffer = nullptr;
    int size = 0;
    if (rebarAccess.GetOwnGangjinVector(id, buffer, size)) {
      const int nr = rebarRows->InsertRow(0);
      rebarRows->SetAsInteger(L"comid", nr, id);
      rebarRows->SetAsString(L"data", nr, ToHex(buffer, size));
    }
    // Runs whether or not a graphic was found: the buffer is ours to free, and deleting null does
    // nothing.
    delete[] buffer;
  }
  auto a = ToStorage(*comRows);
  auto b = ToStorage(*parmRows);
  auto c = ToStorage(*qddeRows);
  auto d = ToStorage(*vectorRows);
  // Ownership passes to the caller only now that all conversions are done; until here the
  // unique_ptrs free everything if one of them throws.
  s1 = a.release();
  s2 = b.release();
  s3 = c.release();
  s4 = d.release();
  s5 = rebarRows.release();
  return 1;
}

int CComponentsContainer::GetSameComNameAry_Kgj(const NDataModelDataSet* s1, CStringArray& names, int& onlyNew) {
  names.RemoveAll();
  onlyNew = 0;
  if (!s1) return 0;
  const int floor = CSLComponentManager::Instance()->GetCurFloorID();
  CAccessProject_ComponentsTable coms;
  auto floorRows = coms.GetDataSet();
  if (!floorRows) return 0;
  for (int r = 1; r <= s1->GetRowCount(); ++r) {
    const CString name = s1->GetAsString(CF::comname, r);
    const int type = s1->GetAsInteger(CF::comtype, r);
    // Two flags, because the floor can have the name under several types. With Q1 of type 11 in
    // the set and Q1 of type 12 on the floor, only otherType is set and onlyNew becomes 1; if the
    // floor has both types, sameType is set too and onlyNew is left alone.
    bool sameType = false, otherType = false;
    for (int fr = 1; fr <= floorRows->GetRowCount(); ++fr) {
      if (floorRows->GetAsInteger(CF::floorid, fr) != floor || floorRows->GetAsString(CF::comname, fr) != name)
        continue;
      (floorRows->GetAsInteger(CF::comtype, fr) == type ? sameType : otherType) = true;
    }
    if (!sameType && !otherType) continue;
    if (!sameType) onlyNew = 1;
    bool listed = false;
    for (int i = 0; i < names.GetSize(); ++i) listed = listed || names[i] == name;
    if (!listed) names.Add(name);
  }
  return 1;
}

int CComponentsContainer::ReplaceComParms(int dstComId, const NDataModelDataSet& source, int srcComId) {
  CAccessProject_ComParmsSet_ComIdTable parms;
  // The old rows are deleted and the copies inserted in this set in memory, and one SaveDataSet at
  // the end writes both, so a failed save leaves the old parameters. When no source row matches,
  // the component ends up without parameters.
  auto rows = parms.GetComParmDataSet(dstComId);
  if (!rows) return 0;
  while (rows->GetRowCount() > 0) rows->DeleteRow(1);
  for (int r = 1; r <= source.GetRowCount(); ++r) {
    if (srcComId != -1 && source.GetAsInteger(PF::comid, r) != srcComId) continue;
    const int nr = rows->InsertRow(0);
    for (int f = 0; f < source.GetFieldCount(); ++f) {
      const CString field = source.GetFieldName(f);
      // The id identifies the source's own row and must not be carried over; fields that the table
      // lacks are skipped.
      if (field.CompareNoCase(PF::id) == 0 || rows->FindField(field) < 0) continue;
      rows->SetAsString(field, nr, source.GetAsString(f, r));
    }
    // Has to follow the field loop, which copied the source's comid into the row.
    rows->SetAsInteger(PF::comid, nr, dstComId);
    rows->SetNull(PF::id, nr);  // the table gives the new row its id
  }
  return parms.SaveDataSet(*rows) ? 1 : 0;
}

int CComponentsContainer::AppendComponentExtras(int target, const NDataModelDataSet* s3, const NDataModelDataSet* s4,
                                                const NDataModelDataSet* s5, int oldId) {
  CAccessProject_ComponentQDDETable qddeAccess;
  CAccessProject_VectorParmsTable vectorAccess;
  // Sets written before the project kept these rows carry none: nothing to add.
  if (s3 && s3->FindField(L"code") >= 0 &&
      !qddeAccess.SetComID_NewQDDEDataSet(target, *RowsOf(*s3, qddeAccess.GetEmptyDataSet(), oldId)))
    return 0;
  if (s4 && s4->FindField(L"parmname") >= 0 &&
      !vectorAccess.SetVectorParmDataSet(target, *RowsOf(*s4, vectorAccess.GetEmptyDataSet(), oldId)))
    return 0;
  for (int r = 1; s5 && s5->FindField(L"data") >= 0 && r <= s5->GetRowCount(); ++r) {
    if (s5->GetAsInteger(L"comid", r) != oldId) continue;
    std::vector<BYTE> bytes;
    // The text is decoded in full before anything is stored, so a malformed one fails without
    // touching the target's graphic.
    if (!FromHex(s5->GetAsString(L"data", r), bytes) ||
        !CAccessProject_OwnGangjinVectorTable().SetOwnGangJinVector(target, bytes.data(), static_cast<int>(bytes.size())))
      return 0;
  }
  return 1;
}

int CComponentsContainer::AppendComponentInfoDataSetArr(const NDataModelDataSet* s1, const NDataModelDataSet* s2,
                                                        const NDataModelDataSet* s3, const NDataModelDataSet* s4,
                                                        const NDataModelDataSet* s5, CUIntArray& oldIds,
                                                        CUIntArray& newIds, int mode) {
  oldIds.RemoveAll();
  newIds.RemoveAll();
  if (!s1 || !s2 || mode < 0 || mode > 2) return 0;
  const int floor = CSLComponentManager::Instance()->GetCurFloorID();
  CAccessProject_ComponentsTable coms;
  CUIntArray made;  // rows created here, removed again on a failure
  // Deletes the components that this call has inserted and empties both id lists, so the caller is
  // not left with the id of a deleted component.
  auto fail = [&]() {
    for (int i = 0; i < made.GetSize(); ++i) coms.DeleteComponent(static_cast<int>(made[i]));
    oldIds.RemoveAll();
    newIds.RemoveAll();
    return 0;
  };
  for (int r = 1; r <= s1->GetRowCount(); ++r) {
    const int oldId = s1->GetAsInteger(CF::id, r);
    const int type = s1->GetAsInteger(CF::comtype, r);
    CString name = s1->GetAsString(CF::comname, r);
    int existing = 0;
    const bool clash = coms.FindComponent_ComName(name, type, existing, floor) != FALSE;
    int target = 0;
    bool fill = true;
    if (clash && mode == 2) {
      // Mode 2 writes nothing: the old id is mapped to the existing component, which keeps its
      // data.
      target = existing;
      fill = false;
    } else if (clash && mode == 1) {
      target = existing;
    } else {
      if (clash) {
        int other = 0;
        // The plain name is known to be taken, so the suffix comes before the first test. It
        // accumulates: Q1, Q1_1, Q1_1_1.
        do name += L"_1";
        while (coms.FindComponent_ComName(name, type, other, floor));
      }
      if (!coms.InsertComponent(type, floor, name, target)) return fail();
      // Recorded before the component is filled, so that fail also removes one whose parameters
      // could not be saved.
      made.Add(static_cast<UINT>(target));
    }
    if (fill) {
      if (!ReplaceComParms(target, *s2, oldId)) return fail();
      coms.SetComponentBz(target, s1->GetAsString(CF::bz, r));
      if (!AppendComponentExtras(target, s3, s4, s5, oldId)) return fail();
    }
    // Added for kept, overwritten and new components alike: newIds[i] is what oldIds[i] became on
    // this floor.
    oldIds.Add(static_cast<UINT>(oldId));
    newIds.Add(static_cast<UINT>(target));
  }
  return 1;
}

// The family is the integer quotient by 100: types 500 to 599 give 5 and FALSE, while 1302 gives
// 13 and TRUE.
BOOL CComponentsContainer::CheckComType_ShowUpFloor(int comType) { return comType / 100 == 5 ? FALSE : TRUE; }
