// The host's result codes. eOk is 0; the other values are this host's own
// numbering (callers compare with the names, and print them with %d).
#pragma once

namespace Acad {

enum ErrorStatus : int {
  eOk = 0,
  eNotImplementedYet,
  eNotApplicable,
  eInvalidInput,
  eOutOfMemory,
  eBufferTooSmall,
  eInvalidOpenState,
  eNullHandle,
  eUnknownHandle,
  eHandleInUse,
  eNullObjectPointer,
  eNullObjectId,
  eNullEntityPointer,
  eIllegalEntityType,
  eKeyNotFound,
  eDuplicateKey,
  eDuplicateRecordName,
  eInvalidIndex,
  eAlreadyInDb,
  eNotInDatabase,
  eWrongDatabase,
  eWrongObjectType,
  eInvalidExtents,
  eInvalidSymbolTableName,
  eInvalidKey,
  eNotOpenForRead,
  eNotOpenForWrite,
  eNotThatKindOfClass,
  eWasErased,
  eWasNotErased,
  ePermanentlyErased,
  eWasOpenForRead,
  eWasOpenForWrite,
  eWasOpenForNotify,
  eAtMaxReaders,
  eOnLockedLayer,
  eSelfReference,
  eContainerNotEmpty,
  eDegenerateGeometry,
  eCannotScaleNonUniformly,
  eFileNotFound,
  eFileAccessErr,
  eFilerError,
  eEndOfFile,
  eBadDwgHeader,
  eInvalidDwgVersion,
  eDwgCRCDoesNotMatch,
  eNoFileName,
  eLockViolation,
  eNoDocument,
  eDocumentNotFound,
  eAlreadyInGroup,
  eNotInGroup,
  eNoDatabase,
};

}  // namespace Acad

// The status's name ("eOk", "eWasErased" ...), for messages.
const wchar_t* acadErrorStatusText(Acad::ErrorStatus es);
