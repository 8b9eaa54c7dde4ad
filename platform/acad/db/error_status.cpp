#include "platform/acad/db/error_status.h"

const wchar_t* acadErrorStatusText(Acad::ErrorStatus es) {
  switch (es) {
#define QZ_ES(name) case Acad::name: return L## #name;
    QZ_ES(eOk) QZ_ES(eNotImplementedYet) QZ_ES(eNotApplicable) QZ_ES(eInvalidInput)
    QZ_ES(eOutOfMemory) QZ_ES(eBufferTooSmall) QZ_ES(eInvalidOpenState) QZ_ES(eNullHandle)
    QZ_ES(eUnknownHandle) QZ_ES(eHandleInUse) QZ_ES(eNullObjectPointer) QZ_ES(eNullObjectId)
    QZ_ES(eNullEntityPointer) QZ_ES(eIllegalEntityType) QZ_ES(eKeyNotFound) QZ_ES(eDuplicateKey)
    QZ_ES(eDuplicateRecordName) QZ_ES(eInvalidIndex) QZ_ES(eAlreadyInDb) QZ_ES(eNotInDatabase)
    QZ_ES(eWrongDatabase) QZ_ES(eWrongObjectType) QZ_ES(eInvalidExtents)
    QZ_ES(eInvalidSymbolTableName) QZ_ES(eInvalidKey) QZ_ES(eNotOpenForRead)
    QZ_ES(eNotOpenForWrite) QZ_ES(eNotThatKindOfClass) QZ_ES(eWasErased) QZ_ES(eWasNotErased)
    QZ_ES(ePermanentlyErased) QZ_ES(eWasOpenForRead) QZ_ES(eWasOpenForWrite)
    QZ_ES(eWasOpenForNotify) QZ_ES(eAtMaxReaders) QZ_ES(eOnLockedLayer) QZ_ES(eSelfReference)
    QZ_ES(eContainerNotEmpty) QZ_ES(eDegenerateGeometry) QZ_ES(eCannotScaleNonUniformly)
    QZ_ES(eFileNotFound) QZ_ES(eFileAccessErr) QZ_ES(eFilerError) QZ_ES(eEndOfFile)
    QZ_ES(eBadDwgHeader) QZ_ES(eInvalidDwgVersion) QZ_ES(eDwgCRCDoesNotMatch) QZ_ES(eNoFileName)
    QZ_ES(eLockViolation) QZ_ES(eNoDocument) QZ_ES(eDocumentNotFound) QZ_ES(eAlreadyInGroup) QZ_ES(eNotInGroup) QZ_ES(eNoDatabase)
#undef QZ_ES
  }
  return L"eUnknownStatus";
}
