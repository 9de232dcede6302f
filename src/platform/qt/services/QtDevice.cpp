/*
 * Describes the machine as Qt sees it: its network interfaces, its primary screen and its offset
 * from UTC. Nothing is stored, so every call asks the system again.
 */
#include "platform/qt/services/QtDevice.h"

#include "platform/data/Number.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>

namespace corvane {
namespace {

NetworkInterface describe(const QNetworkInterface& adapter) {
    NetworkInterface described;
    // The loopback interface reports an address of zeros.
    if (!adapter.flags().testFlag(QNetworkInterface::IsLoopBack))
        described.hardwareAddress = adapter.hardwareAddress().toStdString();
    for (const QNetworkAddressEntry& entry : adapter.addressEntries())
        described.addresses.push_back(entry.ip().toString().toStdString());
    return described;
}

// Qt measures in device-independent units. At a ratio of 2, an area of 1280 by 720 is 2560 by 1440
// real pixels.
Rect inPixels(const QRect& area, double ratio) {
    return {area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio};
}

} // namespace

std::vector<NetworkInterface> QtDevice::networkInterfaces() const {
    std::vector<NetworkInterface> interfaces;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces())
        interfaces.push_back(describe(adapter));
    return interfaces;
}

ScreenFigures QtDevice::screen() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the figures keep their defaults.
    if (!screen)
        return {};
    const double ratio = screen->devicePixelRatio();
    return {inPixels(screen->geometry(), ratio), inPixels(screen->availableGeometry(), ratio),
            screen->physicalDotsPerInch() * ratio};
}

// Takes seconds since 1970 and gives seconds east of UTC, such as 7200 for two hours ahead. The
// offset is the one in force at that time, so summer time counts.
double QtDevice::utcOffset(double time) const {
    // Before 1970 and after 2106, the offset of the nearer of the two.
    const auto seconds = toUint32(std::clamp<double>(time, 0, std::numeric_limits<std::uint32_t>::max()));
    return QDateTime::fromSecsSinceEpoch(seconds).offsetFromUtc();
}

} // namespace corvane
