#include "platform/services/Settings.h"

#include "platform/services/Url.h"

namespace corvane {

std::string Settings::storePageAddress() const {
    if (storeHost.empty())
        return {};
    return "https://" + storeHost + "/store/apps/details?id=" + url::escapeComponent(packageId);
}

} // namespace corvane
