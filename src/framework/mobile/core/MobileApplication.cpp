#include "framework/mobile/core/MobileApplication.h"

#include "framework/mobile/utils/SoundManager.h"
#include "platform/display/Stage.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Lifecycle.h"
#include "platform/services/Log.h"
#include "platform/services/Platform.h"
#include "platform/services/ReachabilityMonitor.h"

#include <algorithm>

namespace corvane {
namespace {

double statusBarHeight(double screenHeight) {
    return screenHeight > 1000 ? 40 : 20;
}

/// Takes the first part off a version such as "1.1.4".
double takePart(std::string_view& version) {
    const std::string_view part = version.substr(0, version.find('.'));
    version.remove_prefix(std::min(part.size() + 1, version.size()));
    return textToNumber(part);
}

} // namespace

void MobileApplication::construct() {
    MobileViewManager::construct();
    setApplication(*this);
    listenToLifecycle();
    setUpStage();
    findDeviceID();
    if (useInternet)
        initializeConnectionMonitor();
    _soundManager = create<SoundManager>(refTo(this));
    setDevice(_appDevice);
    startAnalytics();
}

Lifecycle& MobileApplication::nativeApp() const {
    return *Platform::current().lifecycle;
}

void MobileApplication::listenToLifecycle() {
    nativeApp().addEventListener(Lifecycle::ACTIVATE, this, &MobileApplication::applicationActivated);
    nativeApp().addEventListener(Lifecycle::DEACTIVATE, this, &MobileApplication::applicationDeactivated);
    nativeApp().addEventListener(Lifecycle::EXITING, this, &MobileApplication::applicationExiting);
    nativeApp().addEventListener(Lifecycle::INVOKE, this, &MobileApplication::onInvoke);
}

void MobileApplication::applicationActivated() {
    _soundManager->resumeAllSounds();
}

void MobileApplication::applicationDeactivated() {
    _soundManager->pauseAllSounds();
}

void MobileApplication::applicationExiting() {
    Platform::current().analytics->endSession();
    nativeApp().removeEventListener(Lifecycle::ACTIVATE, this, &MobileApplication::applicationActivated);
    nativeApp().removeEventListener(Lifecycle::DEACTIVATE, this, &MobileApplication::applicationDeactivated);
    nativeApp().removeEventListener(Lifecycle::EXITING, this, &MobileApplication::applicationExiting);
}

void MobileApplication::setUpStage() {
    Stage& stage = Stage::current();
    STAGE_WIDTH = toInt32(stage.stageWidth());
    STAGE_HEIGHT = toInt32(stage.stageHeight());
    stage.addEventListener(Stage::RESIZE, this, &MobileApplication::onStageResize);
    stage.setScaleMode(Stage::ScaleMode::NoScale);
    stage.setAlign(Stage::Align::TopLeft);
}

void MobileApplication::onStageResize() {
    const Stage& stage = Stage::current();
    STAGE_WIDTH = toInt32(stage.fullScreenWidth());
    STAGE_HEIGHT = toInt32(stage.fullScreenHeight() - statusBarHeight(stage.fullScreenHeight()));
}

// An address of a home network is taken only where there is no other.
void MobileApplication::findDeviceID() {
    for (const NetworkInterface& interface : Platform::current().device->networkInterfaces()) {
        if (interface.hardwareAddress.empty())
            continue;
        _deviceID = interface.hardwareAddress;
        _deviceIP = interface.addresses.empty() ? "" : interface.addresses.front();
        if (!_deviceIP.starts_with("192"))
            return;
    }
}

void MobileApplication::initializeConnectionMonitor(std::string testURL) {
    if (_monitor)
        _monitor->stop();
    _monitor = create<ReachabilityMonitor>(testURL.empty() ? Platform::current().settings.probeAddress : testURL);
    _monitor->addEventListener(ReachabilityMonitor::STATUS, this, &MobileApplication::checkInternet);
    _monitor->start();
}

void MobileApplication::checkInternet() {
    _hasInternet = _monitor->available();
    dispatchEvent(_hasInternet ? EVENT_INTERNET_ON : EVENT_INTERNET_OFF);
}

void MobileApplication::setDevice(std::string_view device, bool /*portraitLayout*/) {
    _appResolution = MobileApplicationDevice::getDimensions(device);
    _appDevice = std::string(device);
}

bool MobileApplication::versionIsNewer(std::string_view targetVersion) const {
    for (std::string_view ownVersion = APPVERSION; !ownVersion.empty() && !targetVersion.empty();) {
        const double own = takePart(ownVersion);
        const double target = takePart(targetVersion);
        // Not `!=`: a part that is no number decides nothing.
        if (own < target || own > target)
            return own < target;
    }
    return false;
}

void MobileApplication::startAnalytics() const {
    if (ANALYTICS_APP_KEY.empty())
        return;
    Platform::current().analytics->startSession(ANALYTICS_APP_KEY);
    Platform::current().analytics->setAppVersion(APPVERSION);
}

void MobileApplication::logAnalyticEvent(std::string_view name, const Value& properties) {
    Platform::current().analytics->logEvent(name, properties);
}

Value MobileApplication::getLocalData(std::string_view storeName, std::string_view attribute) const {
    return loadLocalData(storeName)[attribute];
}

void MobileApplication::saveLocalData(std::string_view /*storeName*/, std::string_view attribute, const Value& value) {
    appSettings.setData(attribute, value);
}

void MobileApplication::showMessage(std::string_view message, std::string_view title) const {
    if (devMode)
        trace(std::string(title).append("::").append(message));
}

} // namespace corvane
