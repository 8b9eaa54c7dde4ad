#include "otheritems/EditorNotAvailable.h"

#include "platform/acad/ed/acut_printf.h"

namespace otheritems {

void PrintEditorFeatureNotAvailable(const wchar_t* feature) {
  acutPrintf(L"\n%s 暂不可用，此功能尚未提供。", feature ? feature : L"");
}

}  // namespace otheritems
