/*
 * Makes picture addresses and keeps the server's clock as an offset from the device's, which
 * stepClock measures at each accepted reply and serverNow applies.
 */
#include "game/block/data/CorvaneBlockSystem.h"

#include "game/block/data/BlockData.h"
#include "game/shared/WebAddress.h"
#include "platform/data/Number.h"
#include "platform/events/Clock.h"

namespace corvane {
namespace {

double deviceSeconds() {
    return Clock::current().date() / 1000;
}

} // namespace

std::string CorvaneBlockSystem::imageBuildingPrefix() {
    return webAddress("/images/block/buildings/");
}

std::string CorvaneBlockSystem::resourcePrefix() {
    return webAddress("/images/block/resource/");
}

std::string CorvaneBlockSystem::resourceNameById(double id) {
    return BlockData::getResourceName(toInt32(id));
}

std::string CorvaneBlockSystem::resourceImageById(double id) {
    return BlockData::getResourceImage(toInt32(id));
}

bool CorvaneBlockSystem::stepClock(const std::string& serverTime) {
    const double time = wholePart(textToNumber(serverTime));
    // An equal time passes, so two replies from the same second are both accepted.
    if (time < TIME_REMOTE)
        return false;
    TIME_REMOTE = time;
    TIME_LOCAL = wholePart(deviceSeconds());
    // With the device at 1010 and the server at 1000 this is 10, and serverNow then turns a device
    // time of 1015.5 into 1005.5.
    TIME_LOCAL_DIFF = TIME_LOCAL - TIME_REMOTE;
    return true;
}

double CorvaneBlockSystem::serverNow() {
    return deviceSeconds() - TIME_LOCAL_DIFF;
}

} // namespace corvane
