#pragma once

#include "platform/events/Object.h"
#include "platform/services/ConnectionDiagnostics.h"
#include "platform/services/Settings.h"

#include <functional>
#include <string_view>

namespace corvane {

class Alerts;
class Analytics;
class Attribution;
class Audio;
class Browser;
class Device;
class Files;
class HttpTransport;
class Lifecycle;
class PictureLoader;
class SecretStore;
class SocialExtension;

/// The services of the machine that the client runs on: `Platform::current().browser->open(url)`.
///
/// Whoever starts the application fills it in. No service answers inside the call that asked it, and none throws.
/// RemotingConnection, ReachabilityMonitor, KeyValueStore and RatingPrompt are made by their users, and build on these.
class Platform {
public:
    /// Becomes the current platform for as long as it lives, with the services that are the same everywhere:
    /// lifecycle, alerts, analytics, attribution and social.
    explicit Platform(Settings chosen = {});
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    static Platform& current();
    static bool exists();

    Settings settings;
    /// Where trace() writes. Unset, diagnostic lines are dropped.
    std::function<void(std::string_view)> log;
    /// What has been written of failed connections, by everything that sends.
    ConnectionDiagnostics connectionDiagnostics;

    Ref<HttpTransport> http;
    Ref<PictureLoader> pictures;
    Ref<Files> files;
    Ref<SecretStore> secrets;
    Ref<Device> device;
    Ref<Lifecycle> lifecycle;
    Ref<Browser> browser;
    Ref<Audio> audio;
    Ref<Analytics> analytics;

    // Each of these is none where it is not supported.
    Ref<Alerts> alerts;
    Ref<Attribution> attribution;
    Ref<SocialExtension> social;
};

} // namespace corvane
