// Enumerations of the drawing database.
#pragma once

namespace AcDb {

enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };

// What a clone does with a symbol-table record (a layer) that the target
// database already holds under the same name.
enum DuplicateRecordCloning {
  kDrcNotApplicable = 0,
  kDrcIgnore = 1,   // keep the target's record
  kDrcReplace = 2,  // overwrite the target's record with the source's
  kDrcXrefMangleName = 3,
  kDrcMangleName = 4,
  kDrcUnmangleName = 5,
};

enum DeepCloneType {
  kDcCopy = 0,
  kDcExplode = 1,
  kDcBlock = 2,
  kDcXrefBind = 3,
  kDcSymTableMerge = 4,
  kDcInsert = 6,
  kDcWblock = 7,
  kDcObjects = 8,
};

enum FilerType {
  kFileFiler = 0,
  kCopyFiler = 1,
  kUndoFiler = 2,
  kWblockCloneFiler = 7,
  kDeepCloneFiler = 8,
  kIdFiler = 9,
};

// Save versions. The drawing format has one version of its own (see the
// drawing-format document); the code only labels the save.
enum AcDbDwgVersion { kDHL_CURRENT = 29, kDHL_1800 = 29 };

}  // namespace AcDb
