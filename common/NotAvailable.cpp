#include "common/NotAvailable.h"

#include "platform/acad/ed/acut_printf.h"

void PrintCommandNotAvailable(const wchar_t* command) {
  acutPrintf(L"\n命令 %s 暂不可用，此功能尚未提供。", command ? command : L"");
}
