// Floor questions of the open project, as the suite's operators answer them.
#pragma once
#include <memory>

#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

class CProjectFloorOpr {
 public:
  // The floors by show id ascending; owned by the caller; null without a project.
  static std::unique_ptr<CSQLDataSet> GetSortDataSet();
  // The underground floors (negative show id), by show id ascending.
  static BOOL GetUnderFloors(CUIntArray& ids);
  // Show id 0 (foundation) or below.
  static BOOL IsUnderBaseFloor(int floorId);

  static BOOL GetFloorLCMC(int floorId, CString& name);
  // Storey height in millimetres, as text.
  static BOOL GetFloorCg(int floorId, CString& height);
  // Floor-surface elevation in millimetres.
  static BOOL GetFloorLDMBG(int floorId, int& elevation);

  // The main and balcony building areas (m2) kept per floor as the texts given.
  static BOOL SetZtjzmj(int floorId, const CString& area);
  static BOOL GetZtjzmj(int floorId, CString& area);
  static BOOL SetYtjzmj(int floorId, const CString& area);
  static BOOL GetYtjzmj(int floorId, CString& area);
};
