// What the model check's runners report to while they run: a text and the
// share done per check type, and the user's request to stop. The progress
// window implements it (CDlgCloudCheckProgress); so does its window-free
// model, which tests and window-less runs use directly.
#pragma once
#include "platform/text/cstring.h"

class ICloudCheckProgress {
 public:
  virtual ~ICloudCheckProgress() = default;
  // The check type's latest text and the share of its work done (0 to 1).
  // May be called from a worker thread.
  virtual void UpdateProgress(int checkType, const CString& text, double fraction) = 0;
  // True once the user pressed stop, until the next run resets it. Safe
  // from any thread.
  virtual bool IsStopRequested() const = 0;
  // Forgets a stop request (a refresh that must not end at once).
  virtual void ClearStop() = 0;
  // Repaints the whole window; the data runner asks for it after each report.
  virtual void Repaint() {}
};
