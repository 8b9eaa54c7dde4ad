// Messages the host sends to a module's entry point, and its answers.
#pragma once

namespace AcRx {

enum AppMsgCode : int {
  kNullMsg = 0,
  kInitAppMsg = 1,    // the module was loaded
  kUnloadAppMsg = 2,  // the module is about to go
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
};

enum AppRetCode : int {
  kRetOK = 0,
  kRetError = 3,
};

}  // namespace AcRx

// The entry points a module exports with C linkage.
using AcRxEntryPointFunction = int (*)(int message, void* appId);
using AcRxApiVersionFunction = int (*)();
inline constexpr const char* kAcRxEntryPointName = "acrxEntryPoint";
inline constexpr const char* kAcRxApiVersionName = "acrxGetApiVersion";
// The programming interface release of this host; a module built for
// another release is refused.
inline constexpr int kAcRxApiVersion = 18;
