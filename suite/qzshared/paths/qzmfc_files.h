// Copying a file as the suite's tools do.
#pragma once
#include <functional>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"

namespace QzMfc::Fun {

// Copies source to target ("\" separators allowed). flag 0 replaces an
// existing target; any other flag refuses one. TRUE when the target now
// holds the source's bytes; on a failure an existing target is left as it
// was (the copy is written beside it and renamed over it).
BOOL CopySimFile(const CString& source, const CString& target, int flag);

// Tests: a copy for which fail(source, target) answers true fails as a full
// disk or a locked target would. Empty restores normal copies.
void SetCopySimFileFault(std::function<bool(const CString& source, const CString& target)> fail);

}  // namespace QzMfc::Fun
