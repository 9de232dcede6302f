#pragma once

#include "framework/mobile/core/AdKeyObject.h"
#include "framework/mobile/core/MobileApplicationDevice.h"
#include "framework/mobile/core/MobileApplicationSettings.h"
#include "framework/mobile/ui/MobileViewManager.h"

namespace corvane {

class Lifecycle;
class ReachabilityMonitor;
class SoundManager;

/// The root display object of a phone application, and its view manager. It needs the Platform and the Stage.
///
/// A subclass chooses its device, id, version and analytics key in construct(), before it calls this class's.
class MobileApplication : public MobileViewManager {
public:
    /// One of the two follows every report of the reachability monitor, so the same one can come twice.
    static constexpr EventType<> EVENT_INTERNET_ON{"internet_on"};
    static constexpr EventType<> EVENT_INTERNET_OFF{"internet_off"};
    /// For subclasses; this class does not raise it.
    static constexpr EventType<> EVENT_STAGE_RESIZED{"stage_resized"};

    static constexpr std::string_view ORIENTATION_PORTRAIT = "portrait";
    static constexpr std::string_view ORIENTATION_LANDSCAPE = "landscape";
    static constexpr std::string_view ORIENTATION_AUTO = "auto";

    static inline std::string APPID = "0";
    static inline std::string APPVERSION = "0.0.0";
    /// The stage's size at start; after a resize, the screen's without its status bar.
    static inline int STAGE_WIDTH = 0;
    static inline int STAGE_HEIGHT = 0;

    /// One of the kinds of MobileApplicationDevice.
    const std::string& appDevice() const { return _appDevice; }
    const MobileApplicationDeviceResolution& appResolution() const { return _appResolution; }
    /// The logical size, in which everything is laid out.
    double appWidth() const { return _appResolution.width; }
    double appHeight() const { return _appResolution.height; }
    /// The orientation cannot be locked.
    std::string_view lockOrientation() const { return ORIENTATION_AUTO; }
    void setLockOrientation(std::string_view /*orientation*/) {}

    /// Lifecycle events, and the way to leave the application. Its keys are heard on the Stage.
    Lifecycle& nativeApp() const;
    SoundManager& soundManager() const { return *_soundManager; }
    bool hasInternet() const { return _hasInternet; }
    /// The hardware address and the IP address of a network interface; empty without one.
    const std::string& deviceID() const { return _deviceID; }
    const std::string& deviceIP() const { return _deviceIP; }

    // There is one store, whatever its name.
    Value loadLocalData(std::string_view /*storeName*/) const { return appSettings.loadStore(); }
    Value getLocalData(std::string_view storeName, std::string_view attribute) const;
    void saveLocalData(std::string_view storeName, std::string_view attribute, const Value& value);

    void logAnalyticEvent(std::string_view name, const Value& properties = {});
    /// Writes to the debug log in `devMode`. The player sees nothing.
    void showMessage(std::string_view message, std::string_view title = {}) const;

    /// Without one, no analytics session is started.
    std::string ANALYTICS_APP_KEY;
    /// Off, the reachability monitor is not started.
    bool useInternet = true;
    bool devMode = false;
    std::string appOrientation{ORIENTATION_PORTRAIT};
    std::string appOrientationDefault;
    MobileApplicationSettings appSettings;
    AdKeyObject adKeys;

protected:
    void construct() override;

    /// `portraitLayout` has no effect.
    virtual void setDevice(std::string_view device, bool portraitLayout = false);
    /// Whether `targetVersion` is newer than APPVERSION. Parts that only one of them has do not count.
    bool versionIsNewer(std::string_view targetVersion) const;

    /// By default on the probe address of the settings.
    void initializeConnectionMonitor(std::string testURL = {});
    virtual void checkInternet();
    virtual void onStageResize();

    virtual void applicationActivated();
    virtual void applicationDeactivated();
    virtual void applicationExiting();
    virtual void onInvoke() {}
    virtual void setDefaultOrientation() {}
    virtual void onOrientationChanging() {}
    virtual void onOrientationChanged() {}

private:
    void listenToLifecycle();
    void setUpStage();
    void findDeviceID();
    void startAnalytics() const;

    std::string _appDevice;
    MobileApplicationDeviceResolution _appResolution;
    std::string _deviceID;
    std::string _deviceIP;
    bool _hasInternet = false;
    Ref<ReachabilityMonitor> _monitor;
    Ref<SoundManager> _soundManager;
};

} // namespace corvane
