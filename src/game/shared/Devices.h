#pragma once

#include "framework/mobile/core/MobileApplicationDevice.h"

namespace corvane {

/// With or without its status bar.
inline bool isIPhone(std::string_view device) {
    return device == MobileApplicationDevice::IPHONE || device == MobileApplicationDevice::IPHONE_FULLSCREEN;
}

} // namespace corvane
