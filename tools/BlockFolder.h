// The block folder: where block components live as one drawing file each,
// and the rules for the names of those files.
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

namespace blockgj {

// System data path + "\Userdata\块构件图纸\2010"; with create, both levels
// are made when missing (a failure shows later, when a file is written).
CString BlockFolder(bool create = false);

// The block names of the folder: the files whose name ends in ".dwg" (in
// any case; the file system does not tell cases apart), the extension cut
// off, in listing order.
CStringArray ListBlockNames(const CString& folder);
// The full path of a block: folder + "\" + name + ".dwg".
CString BlockPath(const CString& folder, const CString& name);

// The first of "块构件1" ... "块构件999" that no listed name takes (names
// compared regardless of case, as the file system does): true and the name.
bool FirstFreeDefaultName(const CStringArray& taken, CString& name);

// A name the user types for a block must stay a plain file name inside the
// block folder: empty, separators, "..", characters a file name cannot
// hold, a leading or trailing dot or blank, a reserved device name (CON,
// NUL, COM1 ...) and names over 100 characters are refused. "" when the
// name is fine, else the message that says why.
CString CheckBlockName(const CString& name);

// True when names holds name, regardless of case.
bool ContainsNoCase(const CStringArray& names, const CString& name);

}  // namespace blockgj
