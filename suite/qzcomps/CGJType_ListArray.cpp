#include "suite/qzcomps/CGJType_ListArray.h"

#include <initializer_list>

namespace {

void Fill(CStringArray& types, std::initializer_list<int> codes) {
  types.RemoveAll();
  for (int code : codes) {
    CString text;
    text.Format(L"%d", code);
    types.Add(text);
  }
}

}  // namespace

CGJType_ListArray* CGJType_ListArray::Instance() {
  static CGJType_ListArray list;
  return &list;
}

void CGJType_ListArray::GetAllComTypeArray(CStringArray& types) const {
  Fill(types, {100, 101, 102, 104, 105, 107, 111, 112, 113, 114,  // 梁
               200, 201, 202, 203, 205,                           // 柱
               300, 302, 303, 304, 305, 308,                      // 墙
               400, 401, 402, 408,                                // 板
               500, 501, 502, 503, 507,                           // 基础
               600, 601, 602, 603, 604, 605,                      // 门窗洞
               700, 701, 702, 703, 704});                         // 房间与装饰
}

CGJ_GJType_ListArray* CGJ_GJType_ListArray::Instance() {
  static CGJ_GJType_ListArray list;
  return &list;
}

void CGJ_GJType_ListArray::GetAllComTypeArray(CStringArray& types) const {
  Fill(types, {100, 101, 102, 104, 105, 107, 111, 112, 113, 114,  // 梁
               200, 201, 202, 203, 205,                           // 柱
               300, 313, 314,                                     // 墙 (groups)
               400, 401, 402, 408,                                // 板
               500, 501, 502, 503, 507,                           // 基础
               600, 601, 602, 603});                              // 门窗洞
}

CArray<int> CGJ_GJType_ListArray::GroupMembers(int groupType) {
  if (groupType == 313) return {302, 303, 308};
  if (groupType == 314) return {304, 305};
  return {};
}
