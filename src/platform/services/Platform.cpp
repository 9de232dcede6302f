/*
 * Holds the one current platform in a file-wide pointer, which the constructor sets and the
 * destructor clears. current() throws without one, so code that may run before or after it asks
 * exists() first.
 */
#include "platform/services/Platform.h"

#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Lifecycle.h"
#include "platform/services/SocialExtension.h"
#include "platform/services/StageAlerts.h"

#include <stdexcept>

namespace corvane {
namespace {

Platform* currentPlatform = nullptr;

} // namespace

Platform::Platform(Settings chosen)
    : settings(std::move(chosen)), lifecycle(create<Lifecycle>()), analytics(create<Analytics>()),
      alerts(create<StageAlerts>()), attribution(create<Attribution>()) {
    // A second platform ends here. Its destructor never runs, so the first one stays current.
    if (currentPlatform)
        throw std::logic_error("there is a platform already");
    if (!settings.facebookProfile.id.empty())
        social = create<SocialExtension>(settings.facebookProfile);
    // Set last, so a constructor that throws leaves no pointer behind.
    currentPlatform = this;
}

Platform::~Platform() {
    currentPlatform = nullptr;
}

Platform& Platform::current() {
    if (!currentPlatform)
        throw std::logic_error("there is no platform");
    return *currentPlatform;
}

bool Platform::exists() {
    return currentPlatform != nullptr;
}

} // namespace corvane
