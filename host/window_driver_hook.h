// HOOK: the window part of the host's UI driver. The text window driver
// (host/text_window_driver.h, class TextWindowDriver, made with its default
// constructor) acts on modal dialogs and modeless windows; until it exists
// the host runs without one.
#pragma once
#include <memory>

#include "platform/ui_driver/ui_driver.h"

namespace qzhost {
std::unique_ptr<qzplat::IUiDriver> MakeWindowDriver();
}  // namespace qzhost
