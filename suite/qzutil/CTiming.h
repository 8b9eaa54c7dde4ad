// The suite's timing probe: a scope whose duration is added to the named
// counter of a group. Nothing is printed; the totals are kept for the
// process, for whoever asks.
#pragma once
#include <chrono>

#include "platform/text/cstring.h"

class CTiming {
 public:
  CTiming(const CString& name, bool enabled, const CString& group, bool print);
  ~CTiming();
  CTiming(const CTiming&) = delete;
  CTiming& operator=(const CTiming&) = delete;

  // Seconds summed over the finished scopes of the name in the group, and their number.
  static double Total(const CString& group, const CString& name, int* count = nullptr);

 private:
  CString name_;
  CString group_;
  bool enabled_;
  std::chrono::steady_clock::time_point start_;
};
