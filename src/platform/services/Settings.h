#pragma once

#include "platform/services/SocialProfile.h"

#include <string>

namespace corvane {

/// What the settings file can change, with the defaults. corvane.ini.example describes each.
struct Settings {
    /// The game's web server, without a closing slash: "https://host". The gateway and the pictures lie below it.
    /// By the time the game starts it is never empty: without one, it is the local server's.
    std::string serverAddress;
    /// What the reachability monitor asks. By the time the game starts it is never empty: by default it is the server.
    std::string probeAddress;

    // These must equal the server's.
    std::string loginPassPhrase = "qzrapeck731";
    std::string avatarPassPhrase = "zorf";
    std::string blockPassPhrase = "tarnish-wedge";

    std::string analyticsKey = "00000000000000000000";
    std::string attributionId = "0";
    std::string attributionKey = "00000000000000000000000000000000";

    /// The app store's web host, without a scheme. Without one there is no store page and no rating prompt.
    std::string storeHost;
    std::string packageId = "com.nimbrook.corvane";

    std::string facebookAppId = "000000000000000";
    /// Whom the social extension signs in. Without an id there is no social extension.
    SocialProfile facebookProfile;

    /// The versions that the local server announces.
    std::string localMinimumVersion = "1.1.4";
    std::string localCurrentVersion = "1.1.4";

    bool operator==(const Settings&) const = default;
    /// The application's page in the store; empty without a store.
    std::string storePageAddress() const;
};

} // namespace corvane
