#include "suite/qzshared/moduletracker/CModuleTracker.h"

#include "platform/afx_module/resource_handle.h"

namespace qzcommon {
namespace {
CModuleTracker* g_innermost = nullptr;
int g_depth = 0;
}  // namespace

CModuleTracker::CModuleTracker(HINSTANCE module, int code)
    : previousResource_(AfxGetResourceHandle()), code_(code), outer_(g_innermost) {
  AfxSetResourceHandle(module);
  g_innermost = this;
  ++g_depth;
}

CModuleTracker::~CModuleTracker() {
  AfxSetResourceHandle(previousResource_);
  g_innermost = outer_;
  --g_depth;
}

int CModuleTracker::CurrentCode() { return g_innermost ? g_innermost->code_ : 0; }
int CModuleTracker::Depth() { return g_depth; }

}  // namespace qzcommon
