/*
 * Makes the text window driver when its header is found at compile time, and otherwise returns
 * null.
 */
#include "host/window_driver_hook.h"

#if __has_include("host/text_window_driver.h")
#include "host/text_window_driver.h"
#define QZHOST_HAS_TEXT_WINDOW_DRIVER 1
#endif

namespace qzhost {

std::unique_ptr<qzplat::IUiDriver> MakeWindowDriver() {
#ifdef QZHOST_HAS_TEXT_WINDOW_DRIVER
  return std::make_unique<TextWindowDriver>();
#else
  return nullptr;
#endif
}

}  // namespace qzhost
