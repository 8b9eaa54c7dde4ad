// One parameter of a component, read from the project database's
// parameter rows (CSLComponentManager::GetComParmDataSet): the parmvalue
// of the first row whose parmname matches (regardless of case).
#pragma once
#include "platform/collections/afxtempl.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CComParmsSet_ParmName {
 public:
  enum ParmKind { SL_ParmType = 0 };
  static constexpr const wchar_t* Width = L"hd";       // wall thickness / slab thickness
  static constexpr const wchar_t* VectorID = L"vectorid";  // the section-graph number
  static constexpr const wchar_t* DiBG = L"dbg";        // bottom elevation, mm
  static constexpr const wchar_t* DingBG = L"ddbg";     // top elevation, mm
  // The lap-splice setting: the XML text of a set of (zjfw, spvalue, szvalue) rows.
  static constexpr const wchar_t* DJXS = L"DJXS";
};

class CComponentsContainer {
 public:
  // TRUE and the text when the component has the parameter; FALSE and value
  // untouched (the caller's default stays) when it has not or no project
  // is open.
  static BOOL GetComAttribute(int comId, const wchar_t* name, CString& value);
  static BOOL GetComAttribute(int comId, CComParmsSet_ParmName::ParmKind type, const wchar_t* name,
                              CString& value);

  // Whole component groups, as block components carry them. The five sets,
  // in order: 1 the component rows (id, floorid, comtype, comname, showid,
  // bz); 2 their parameter rows (the fields of ComParmsSet_ComId, comid
  // naming the component of set 1); 3 their bill/quota rows (the fields of
  // ComponentQDDE), 4 their section-graph parameters (VectorParms), 5 their
  // own rebar graphics (comid, data: the bytes as hexadecimal text). Sets
  // 3 to 5 of blocks made before the project kept these rows hold only a
  // comid field and add nothing.
  // 1 and five new sets (the caller owns them) for the components; 0 (all
  // null) when no project is open or a component is unknown.
  static int GetComponentInfoDataSetArr(const CUIntArray& comIds, CQZ_StorageDataSet*& s1, CQZ_StorageDataSet*& s2,
                                        CQZ_StorageDataSet*& s3, CQZ_StorageDataSet*& s4, CQZ_StorageDataSet*& s5);
  // The names of set 1 that the current floor already has (each once, in
  // set order). onlyNew: 1 when one of them is on the floor only under
  // another type, so that it can only be added as a new component.
  static int GetSameComNameAry_Kgj(const NDataModelDataSet* s1, CStringArray& names, int& onlyNew);
  // Adds the components of set 1 to the current floor. A name that the
  // floor has under the same type: mode 2 keeps that component as it is,
  // mode 1 gives it the block's parameters, remark, bill/quota rows,
  // section-graph parameters and rebar graphic, mode 0 adds a new
  // component named with "_1" appended until free. Every other row becomes
  // a new component of its name. oldIds/newIds: parallel, every row of set 1.
  // 1 on success; 0 (nothing kept) on a failure.
  static int AppendComponentInfoDataSetArr(const NDataModelDataSet* s1, const NDataModelDataSet* s2,
                                           const NDataModelDataSet* s3, const NDataModelDataSet* s4,
                                           const NDataModelDataSet* s5, CUIntArray& oldIds, CUIntArray& newIds,
                                           int mode);
  // The rows of sets 3 to 5 whose comid is oldId go to the component target
  // (replacing its bill/quota rows and section-graph parameters): 1 when saved.
  static int AppendComponentExtras(int target, const NDataModelDataSet* s3, const NDataModelDataSet* s4,
                                   const NDataModelDataSet* s5, int oldId);
  // Foundations (family 5) belong below the base floor only.
  static BOOL CheckComType_ShowUpFloor(int comType);

  // The parameter rows of dstComId become copies of the rows of source
  // whose comid is srcComId (all rows when srcComId is -1): 1 when saved.
  static int ReplaceComParms(int dstComId, const NDataModelDataSet& source, int srcComId);
};
