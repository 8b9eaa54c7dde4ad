// Replacing a file so that it is never seen half written: the new bytes go
// to a temporary file in the same folder, are flushed to disk, and the
// temporary file is then renamed over the old one.
#pragma once
#include <filesystem>
#include <string>

#include "platform/acad/db/error_status.h"

namespace qzplat {

// Where a save can be made to fail, for tests of what a failed save leaves.
enum class SaveFault {
  kNone,
  kCreateTemp,  // the temporary file cannot be made
  kWrite,       // the disk fills half-way through the write
  kFlush,       // the flush to disk fails
  kRename,      // the rename over the old file fails
};
// The fault holds for every save until it is set back to kNone.
void SetSaveFault(SaveFault fault);
SaveFault CurrentSaveFault();

// Writes bytes to path atomically; with keepBackup an existing file is first
// copied to path with ".bak" in place of its extension. On failure the old
// file is untouched and no temporary file is left.
Acad::ErrorStatus WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes,
                                      bool keepBackup, std::wstring& message);

// Removes the temporary files that saves of path left behind when they were
// killed before their rename. A save in progress keeps its temporary locked
// and is left alone. WriteFileAtomically does this first; the drawing reader
// does it when it opens a drawing.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace qzplat
