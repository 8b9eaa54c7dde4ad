// The note the editor prints for a part of it that is not built yet.
#pragma once

namespace otheritems {

// Prints, on its own line of the command line, that the feature is not available yet.
void PrintEditorFeatureNotAvailable(const wchar_t* feature);

}  // namespace otheritems
