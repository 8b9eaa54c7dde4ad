#include "app/CommandGuard.h"

#include "platform/acad/rx/structured_exception.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzshared/trycatch/CQZTryCatch.h"

void RunGuardedCommand(CommandBody body) {
  CQZTryCatch::Instance();  // the crash guard exists before the body runs
  qzplat::RunWithExceptionFilter(body, [](EXCEPTION_POINTERS* info) {
    return CQZTryCatch::Instance()->ExceptFun(info, CGUtilDb::SaveCurDb);
  });
  // The handler block is empty: after a handled fault the command just ends.
}
