// The suite's store of a window's remembered settings: one section per
// window of the INI file "<system data>\Userdata\FaceRecorder.ini", one
// text per key. Values survive the session; a value is one line of text.
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CFaceRecorder {
 public:
  explicit CFaceRecorder(const CString& section);

  // The stored text, at most maxLength - 1 characters; the default when the
  // file, the section or the key is missing.
  CString GetValue(const CString& key, const CString& defaultValue, int maxLength) const;
  // Stores the text (the folder made when missing); FALSE when it cannot be
  // written, also for a text with a line break.
  BOOL WriteValue(const CString& key, const CString& value) const;

  static CString StoreFile();

 private:
  CString section_;
};
