/*
 * Writes each attribution report to the log as one line; init() names the advertiser but leaves
 * the key out.
 */
#include "platform/services/Attribution.h"

#include "platform/services/Log.h"

#include <string>

namespace corvane {

void Attribution::init(std::string_view advertiserId, std::string_view /*key*/) {
    trace("attribution: advertiser " + std::string(advertiserId));
}

void Attribution::trackInstall() {
    trace("attribution: install");
}

void Attribution::setUserId(std::string_view id) {
    trace("attribution: user " + std::string(id));
}

} // namespace corvane
