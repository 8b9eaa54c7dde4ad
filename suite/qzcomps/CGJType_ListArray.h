// The component-type lists of the two editions, from the system data table
// "ComTypeList.tsv" (edition 0 quantity / 1 rebar, code, name), in the order
// the table gives: family heads (multiples of 100) before their types.
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

class CComTypeListBase {
 public:
  // Every code of the edition's list as decimal text, in list order.
  void GetAllComTypeArray(CStringArray& codes) const;
  // TRUE and the name of a listed code.
  BOOL GetComTypeName(const CString& code, CString& name) const;

 protected:
  explicit CComTypeListBase(int edition) : edition_(edition) {}

 private:
  int edition_;
};

// The quantity edition's list.
class CGJType_ListArray : public CComTypeListBase {
 public:
  static CGJType_ListArray* Instance();

 private:
  CGJType_ListArray() : CComTypeListBase(0) {}
};

// The rebar edition's list (with the wall groups 313 and 314).
class CGJ_GJType_ListArray : public CComTypeListBase {
 public:
  static CGJ_GJType_ListArray* Instance();

 private:
  CGJ_GJType_ListArray() : CComTypeListBase(1) {}
};
