// COleDispatchDriver, the class library's holder of one dispatch
// interface, and the registry of automation classes by program id that its
// CreateDispatch asks. A driver releases its interface when it is destroyed
// or given another; copying adds a reference.
//
// Failures of automation calls are thrown as heap objects (throw new
// COleDispatchException(...)); the catcher calls Delete().
#pragma once
#include <functional>

#include "platform/mfc_file/afx_exception.h"
#include "platform/ole/oaidl.h"

class COleException : public CException {
 public:
  explicit COleException(SCODE sc = 0) : m_sc(sc) {}
  SCODE m_sc;

 protected:
  CString Message() const override;
};

class COleDispatchException : public CException {
 public:
  COleDispatchException(const CString& description, SCODE sc) : m_strDescription(description), m_scError(sc) {}
  CString m_strDescription;
  SCODE m_scError;
  WORD m_wCode = 0;

 protected:
  CString Message() const override { return m_strDescription; }
};

[[noreturn]] void AfxThrowOleDispatchException(const CString& description, SCODE sc = DISP_E_EXCEPTION);

class COleDispatchDriver {
 public:
  COleDispatchDriver() = default;
  // Takes the reference that the caller holds (autoRelease: released later).
  COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease = TRUE)
      : m_lpDispatch(dispatch), m_bAutoRelease(autoRelease) {}
  COleDispatchDriver(const COleDispatchDriver& other);
  COleDispatchDriver& operator=(const COleDispatchDriver& other);
  ~COleDispatchDriver() { ReleaseDispatch(); }

  // Creates the object of the registered program id; FALSE (and the
  // status in error when given) when none is registered or it cannot start.
  BOOL CreateDispatch(LPCTSTR progId, COleException* error = nullptr);
  void AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease = TRUE);
  LPDISPATCH DetachDispatch();
  void ReleaseDispatch();

  LPDISPATCH m_lpDispatch = nullptr;
  BOOL m_bAutoRelease = TRUE;
};

namespace qzplat {

// A class factory: a new object with one reference, or null when the
// application cannot start (its status in sc).
using OleClassFactory = std::function<LPDISPATCH(SCODE& sc)>;
void RegisterOleClass(const CString& progId, OleClassFactory factory);
void UnregisterOleClass(const CString& progId);

}  // namespace qzplat
