// The suite's file and folder chooser. This host has no file dialog: the
// chooser asks for the path on the command line (the whole line), with the
// title as the prompt; an empty answer or Esc chooses nothing.
#pragma once
#include "platform/text/cstring.h"

class CQZFileDialogEx {
 public:
  struct FileDialogInfo {
    int first = 1;   // 1 a file to open, 0 a folder
    int second = 0;
    int third = 1;
    CString title;
    CString filter;
    CString defaultExt;
    CString prompt;
    CString startFolder;
  };
  // The chosen path ("" for none); a relative answer is taken in the start
  // folder, and a file without extension gets the default one.
  static CString GetFilePath(const FileDialogInfo& info);
};
