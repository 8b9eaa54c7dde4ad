// The check routines of the legality check: each examines the current
// drawing and the current floor's project data and appends findings to
// the caller's list; none shows, asks or writes anything.
#pragma once
#include <vector>

#include "platform/collections/afxtempl.h"
#include "suite/qzlogic/SLPubFun.h"

class CGjOp;
class CGjBgCmp;
class CProgressDlg_Control;

using ErrList = std::vector<SLPubFun::ErrorInfo>;

class CCheck {
 public:
  static CCheck* Instance();
  virtual ~CCheck() = default;

  // Component data.
  void CheckPoleSection(ErrList& found);
  void CheckWallSection(ErrList& found);
  void CheckLiangZZ(ErrList& found);
  void CheckLiangTopGj(ErrList& found);
  void CheckLiangBottomGj(ErrList& found);
  void CheckLianLiangHole(ErrList& found);
  int CheckAxisFarFromOrigin(unsigned int limit, SLPubFun::ErrorInfo& out);
  void CheckPoleGj(ErrList& found, AcArray<int>& comIds);
  void CheckPoleGjOfType(int comType, ErrList& found, AcArray<int>& comIds);
  void CheckParmEmpty(AcArray<AcDbObjectId> ids, const wchar_t* parm, const wchar_t* message, ErrList& found);
  void CheckLiangGroupGjEmpty(AcArray<AcDbObjectId> ids, const wchar_t* parm, const CStringArray& spanParms,
                              const wchar_t* message, ErrList& found);
  int GetLiangOfZZ(const AcDbObjectId& id, AcDbObjectId& zz);
  int GetWallDiBG(const AcDbObjectId& wall, double& start, double& end);
  int GetWallDingBG(const AcDbObjectId& wall, double& start, double& end);

  // Rebar layers and diameters.
  void CheckBanJinLayer(ErrList& found);
  void CheckFBanJinLayer(ErrList& found);
  // Slab rebar lying over flat and sloped slabs at once ("板筋跨折板").
  void CheckBanJinOverSlope(ErrList& found);
  void CheckAdjustDiameter(ErrList& found);
  void CheckWallAdjustDiameter(ErrList& found);
  void CheckPoleAdjustDiameter(ErrList& found);
  // A beam support entity that does not open is passed over; the others
  // are still checked.
  void CheckYwbzDiameter(ErrList& found);
  // reported: the components already reported; those reported here join it.
  void CheckAttrDiameter(ErrList& found, AcArray<int>& reported);
  void CheckVectorDiameter(ErrList& found, AcArray<int>& reported);
  void CheckCustomGjDiameter(ErrList& found, AcArray<int>& reported);
  int IsDiameterTextValid(CString text);
  int IsQtgjTextValid(CString text);
  int SplitDiameterText(CString text, CStringArray& grades, std::vector<double>& diameters);
  int CheckDiameterOfGrade(CString grade, double diameter);
  CString GetYwbzGjKindName(int comId, const CString& field);

  // Duplicates.
  void CheckRepeat(CProgressDlg_Control* progress, ErrList& found, int rebarMode);
  void CheckLineRepeat(CProgressDlg_Control* progress, const std::vector<int>& kinds, ErrList& found, int rebarMode);
  void FindLineRepeatOfOp(CGjOp* op, ErrList& found, int rebarMode);
  void FindLineRepeatOfComTypes(const std::vector<int>& types, ErrList& found);
  void FindLineRepeat(CGjOp* op, const AcArray<AcDbObjectId>& ids, ErrList& found);
  int GetLineBgRange(CGjOp* op, const AcDbObjectId& id, double& bottom, double& top);
  void CheckAreaRepeat(CProgressDlg_Control* progress, ErrList& found, int rebarMode);
  void CheckDotRepeat(CProgressDlg_Control* progress, ErrList& found, int rebarMode);
  void FindRepeatByBg(CGjOp* op, CGjBgCmp* cmp, ErrList& found, int rebarMode);
  void CheckDirRepeat(CProgressDlg_Control* progress, ErrList& found);
  void FindDirRepeat(CGjOp* op, ErrList& found);
  // Sets the caption of the operator's family; the comparer of its kind
  // when asked for (the caller deletes it), else none is made.
  void BeginRepeatStep(CProgressDlg_Control* progress, CGjOp* op, CGjBgCmp** cmp);

 private:
  CCheck() = default;
  // FindLineRepeat's walk over entities the operator is known to accept.
  void FindLineRepeatOfValid(CGjOp* op, const AcArray<AcDbObjectId>& valid, ErrList& found);
};
