#include "suite/qzarxcore/sel/QzAcedGetKWord.h"

#include "platform/acad/ed/adscodes.h"
#include "platform/acad/ed/editor_input.h"

namespace QzFun::cad {

int QzAcedGetKWord(const CString& prompt, const CString& keywords, const CString& defaultKeyword, CString& answer) {
  answer.Empty();
  ACHAR reply[kAcedTextBufferSize] = {};
  acedInitGet(0, keywords);
  const int rc = acedGetKword(prompt, reply, kAcedTextBufferSize);
  if (rc == RTNORM) answer = reply;
  if (rc == RTNONE) answer = defaultKeyword;
  return rc;
}

}  // namespace QzFun::cad
