/*
 * Looks a device kind up by its name, case included, in a fixed table of logical sizes.
 */
#include "framework/mobile/core/MobileApplicationDevice.h"

namespace corvane {

MobileApplicationDeviceResolution MobileApplicationDevice::getDimensions(std::string_view device) {
    static constexpr struct {
        std::string_view device;
        double width;
        double height;
    } SIZES[] = {
        {PLAYBOOK, 1024, 600},     {NOOK_TABLET, 1024, 600}, {KINDLE_FIRE, 1024, 600},    {IPAD, 1024, 768},
        {"gslate", 1024, 768},     {"touchpad", 1024, 768},  {IPHONE, 640, 920},          {IPHONE_FULLSCREEN, 640, 960},
        {ANDROID_PHONE, 480, 800}, {BB10_ALPHA, 768, 1280},  {ANDROID_TABLET, 1280, 800}, {"galaxy", 1280, 800},
        {"xoom", 1280, 800},       {"thrive", 1280, 800},    {"eeepad", 1280, 800},       {"iconia", 1280, 800},
    };

    // Starts at the struct's own 320 by 480, which any name missing from the table keeps: PHONE
    // and TABLET are two such kinds. Only width and height are filled in here.
    MobileApplicationDeviceResolution resolution;
    for (const auto& size : SIZES)
        if (size.device == device)
            resolution.setDimensions(size.width, size.height);
    return resolution;
}

} // namespace corvane
