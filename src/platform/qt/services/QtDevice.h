/*
 * Declares the Qt-backed answers to the Device queries on network interfaces, screen and UTC
 * offset.
 */
#pragma once

#include "platform/services/Device.h"

namespace corvane {

class QtDevice final : public Device {
public:
    std::vector<NetworkInterface> networkInterfaces() const override;
    ScreenFigures screen() const override;
    double utcOffset(double time) const override;
};

} // namespace corvane
