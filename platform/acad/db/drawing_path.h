// File names as the module spells them ("\" between folders, case ignored
// as on the target) turned into this system's paths: every "\" becomes "/",
// and a folder or file missing in that exact spelling is looked up without
// regard to case.
#pragma once
#include <filesystem>
#include <string>

namespace qzplat {

std::filesystem::path NativeDrawingPath(const std::wstring& path);

}  // namespace qzplat
