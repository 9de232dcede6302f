#pragma once

#include <string>
#include <string_view>

namespace corvane {

struct MobileApplicationDeviceResolution {
    double width = 320;
    double height = 480;
    double dpi = 0;
    std::string orientation;

    void setDimensions(double newWidth, double newHeight) {
        width = newWidth;
        height = newHeight;
    }
};

/// The kinds of device, and the logical size that an application is laid out for on each.
class MobileApplicationDevice {
public:
    static constexpr std::string_view PLAYBOOK = "playbook";
    static constexpr std::string_view NOOK_TABLET = "nook_tablet";
    static constexpr std::string_view KINDLE_FIRE = "kindle_fire";
    static constexpr std::string_view IPAD = "iPad";
    static constexpr std::string_view IPHONE = "iPhone";
    static constexpr std::string_view IPHONE_FULLSCREEN = "iPhoneFS";
    static constexpr std::string_view PHONE = "phone";
    static constexpr std::string_view ANDROID_PHONE = "android_phone";
    static constexpr std::string_view ANDROID_TABLET = "android_tablet";
    static constexpr std::string_view BB10_ALPHA = "bb10_alpha";
    static constexpr std::string_view TABLET = "tablet";

    /// 320 by 480 for a kind without a size of its own.
    static MobileApplicationDeviceResolution getDimensions(std::string_view device);
};

} // namespace corvane
