// The floors' drawings as the quantity UI sees them. So far: picking the
// component entities of the current drawing.
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/acad/db/database.h"
#include "platform/acad/docman/document.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

class CFloorDwg_Control {
 public:
  static CFloorDwg_Control* Instance();

  // The prompt of the component pick.
  static const wchar_t* const kSelectComPrompt;

  // Lets the user pick in the current drawing and keeps the component
  // entities among the picked objects whose component type is listed; an
  // empty list keeps every type. Other objects are passed over. Empty
  // when the user picks nothing or cancels.
  AcDbObjectIdArray GetSelectedCadCom(const CUIntArray& comTypes);

  // Drawings as databases (CFloorDwg_Control_Files.cpp). The flag always
  // says who owns the database: 0, the database of an open document (the
  // caller must not delete it); 1, read from the file for this caller, who
  // deletes it. Null (flag 0) when the file cannot be read.
  AcDbDatabase* GetDWGFileDataBase(const CString& path, int& readFlag);
  AcDbDatabase* GetDWGFileDataBase_FloorID(int floorId, int& readFlag);
  // Saves the current document's drawing to its own file; FALSE when there
  // is no current document, it is read-only or the save fails (the file is
  // then left as it was).
  BOOL SaveCurDocument();

  // The floor's drawing file in the project folder: TRUE when the floor exists.
  BOOL GetDWGFilePath_FloorID(int floorId, CString& path);

  // The open document of a drawing file (the same file however its path is
  // spelled), or nullptr.
  static AcApDocument* FindOpenDocument(const CString& path);
  // Makes the floor's drawing the current document (opening it when it is
  // not open) and the floor the current floor: TRUE when done. flag is
  // kept for the callers.
  BOOL OpenDWGFile_FloorID(int floorId, int flag);
  // Makes the floor's drawing current again and closes the documents of the
  // project's other floors; with save 1 each is saved first. TRUE when every
  // save and close succeeded; a failure is noted on the command line and the
  // document stays open.
  BOOL CloseOtherFloor_DWG(int floorId, int save);
};
