// The class library's exception base. The library throws pointers to heap
// objects (throw new CFileException(...)); the catcher calls Delete().
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CException {
 public:
  CException() = default;
  CException(const CException&) = default;
  CException& operator=(const CException&) = default;
  virtual ~CException() = default;

  // Frees an exception that was thrown from the heap.
  void Delete() { delete this; }
  // Copies the message (at most maxChars-1 characters and a zero); FALSE when
  // there is none.
  virtual BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const;
  // Shows the message in a message box through the user-interface driver.
  virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;

 protected:
  // The text of GetErrorMessage; empty when there is none.
  virtual CString Message() const { return CString(); }
};

class CMemoryException : public CException {
 protected:
  CString Message() const override;
};

[[noreturn]] void AfxThrowMemoryException();
