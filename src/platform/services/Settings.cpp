/*
 * Builds the store page's address, with the package id percent-encoded as a query value.
 */
#include "platform/services/Settings.h"

#include "platform/data/Percent.h"

namespace corvane {

std::string Settings::storePageAddress() const {
    if (storeHost.empty())
        return {};
    return "https://" + storeHost + "/store/apps/details?id=" + percent::encode(packageId);
}

} // namespace corvane
