/*
 * Checks the application object through Phone, a subclass that the fixture creates on the stage
 * before each test body runs. The tests change the fake device, gateway, files or clock and then
 * look at what the application reports, logs or stores. Where data has to outlive one run, a
 * second Phone is created and reads what the first one saved. The Sound fixture builds on the same
 * application and takes its sound manager from it, so pausing and muting are followed from the
 * application down to the fake audio channel.
 */
#include "framework/mobile/core/MobileApplication.h"
#include "framework/mobile/core/MobileApplicationSettingsFile.h"
#include "framework/mobile/core/SystemScreen.h"
#include "framework/mobile/utils/MuteButton.h"
#include "framework/mobile/utils/SoundManager.h"
#include "framework/mobile/utils/SoundObject.h"
#include "platform/data/Amf3.h"
#include "platform/data/Deflate.h"
#include "support/FrameworkTest.h"

namespace corvane {
namespace {

struct Phone : MobileApplication {
    using MobileApplication::versionIsNewer;

    // The version, key and device are set before the base construct runs, so that it starts with
    // them in place. The version tests compare against this 1.1.4.
    void construct() override {
        APPVERSION = "1.1.4";
        ANALYTICS_APP_KEY = "KEY";
        setDevice(MobileApplicationDevice::ANDROID_PHONE);
        MobileApplication::construct();
    }
};

struct Application : FrameworkTest {
    Ref<Phone> app = stage->addChild(create<Phone>());
};

TEST_F(Application, TakesTheSizeOfItsDeviceAndFollowsTheScreen) {
    EXPECT_EQ((Point{app->appWidth(), app->appHeight()}), (Point{480, 800}));
    EXPECT_EQ(MobileApplicationDevice::getDimensions("xoom").width, 1280);
    EXPECT_EQ(MobileApplicationDevice::getDimensions("tablet").width, 320);

    display.resize(768, 1280, 1);
    // The stage height is less than the screen height: 1280 loses 40 and 800 loses 20, while the
    // width stays whole.
    EXPECT_EQ(Phone::STAGE_WIDTH, 768);
    EXPECT_EQ(Phone::STAGE_HEIGHT, 1240);
    display.resize(480, 800, 1);
    EXPECT_EQ(Phone::STAGE_HEIGHT, 780);
}

TEST_F(Application, ComparesVersionsPartByPartAsNumbers) {
    // 1.1.10 is newer than 1.1.4 because 10 is greater than 4 as a number, although as text it
    // would sort lower.
    for (const char* newer : {"1.1.5", "1.2", "2", "1.1.10"})
        EXPECT_TRUE(app->versionIsNewer(newer)) << newer;
    for (const char* other : {"1.1.4", "1.1.3", "1.0.9", "1.1.4.1", "1.1", "", "1.x.4"})
        EXPECT_FALSE(app->versionIsNewer(other)) << other;
}

TEST_F(Application, ReportsReachability) {
    listen(*app, Phone::EVENT_INTERNET_ON, Phone::EVENT_INTERNET_OFF);
    gateway->reachable = false;
    settle();
    gateway->reachable = true;
    // The return of the connection is noticed on a later check, so the clock has to run; sixty
    // seconds are enough.
    clock.advance(60'000);
    EXPECT_EQ(heard, (Texts{"internet_off", "internet_on"}));
    EXPECT_TRUE(app->hasInternet());
}

TEST_F(Application, PrefersAnInterfaceOutsideAHomeNetwork) {
    device->interfaces = {{"A", {"192.168.0.2"}}, {"", {"127.0.0.1"}}};
    EXPECT_EQ(create<Phone>()->deviceID(), "A");
    device->interfaces.insert(device->interfaces.end(), {{"B", {"10.0.0.5"}}, {"C", {}}});
    EXPECT_EQ(create<Phone>()->deviceIP(), "10.0.0.5");
}

TEST_F(Application, KeepsLocalDataAsTextBetweenRuns) {
    app->saveLocalData("any", "runs", 3);
    app->appSettings.setData("unsaved", "x", false);
    // The name given as first argument does not separate the data: what was saved under "any" is
    // loaded under "other". The number 3 comes back as text, and "unsaved" is missing because its
    // last argument, false, kept it from being written.
    EXPECT_EQ(create<Phone>()->loadLocalData("other"), Value::record({{"runs", "3"}}));
    app->appSettings.resetData();
    EXPECT_TRUE(create<Phone>()->getLocalData("any", "runs").isUndefined());
}

TEST_F(Application, KeepsAdKeysAndSpeaksOnlyInDevMode) {
    app->adKeys.addKey(AdKeyObject::KEY_SMAATO, "k");
    app->adKeys.addKey(AdKeyObject::KEY_MOJIVA, "");
    // An empty key and an unknown name both read as N/A.
    EXPECT_EQ(app->adKeys.getKey("smaato") + app->adKeys.getKey("mojiva") + app->adKeys.getKey("other"), "kN/AN/A");

    app->showMessage("quiet");
    app->devMode = true;
    app->showMessage("loud", "Title");
    // A message shown while devMode is off is dropped and not kept for later.
    EXPECT_FALSE(logged("quiet"));
    EXPECT_TRUE(logged("Title::loud"));
}

TEST_F(Application, SettingsFilesHoldOneCompressedValue) {
    const MobileApplicationSettingsFile file("/no/such/directory");
    // Loading a missing file returns an empty record and also writes it, as AMF3 packed with raw
    // deflate. It lands under /storage, not in the directory given to the constructor.
    EXPECT_EQ(file.loadData("init"), Value::record());
    EXPECT_EQ(amf3::decode(inflateRaw(files->contents.at("/storage/init"))), Value::record());

    files->contents["/storage/init"] = "garbage";
    // Unreadable content throws and is not taken for a missing file; a later save replaces it.
    EXPECT_THROW(file.loadData("init"), std::runtime_error);
    const Value login = Value::record({{"u", "Vito"}, {"a", true}});
    EXPECT_TRUE(file.saveData("init", login));
    EXPECT_EQ(file.loadData("init"), login);

    // A directory passed with the call itself has no such fallback: saving returns false and
    // loading throws.
    EXPECT_FALSE(file.saveData("init", login, "/no/such/directory"));
    EXPECT_THROW(file.loadData("init", "/no/such/directory"), std::runtime_error);
}

TEST_F(Application, KnowsHowTheScreenIsHeld) {
    using enum SystemScreen::Orientation;
    const SystemScreen screen;
    EXPECT_EQ(screen.SCREEN_SIZE_IN_INCHES, 6);
    EXPECT_EQ(screen.defaultOrientation(RotatedLeft), "landscape");
    EXPECT_EQ(screen.getProperOrientation(RotatedLeft), RotatedLeft);
    // With a required aspect the way of holding is changed to one that fits, here upside down to
    // rotated right; without one it stays as it is.
    EXPECT_EQ(screen.getProperOrientation(UpsideDown, "landscape"), RotatedRight);
    EXPECT_TRUE(SystemScreen::orientationAllowed(RotatedLeft, "landscape"));
    EXPECT_FALSE(SystemScreen::orientationAllowed(Default, "landscape"));
    EXPECT_TRUE(SystemScreen::orientationAllowed(Unknown));
}

struct Sound : Application {
    // Returns the newest channel, so after a resume this is the channel that the resume opened. At
    // least one sound must have been played before.
    FakeSoundChannel& channel() { return *audio->channels.back(); }

    SoundManager& manager = app->soundManager();
    Ref<SoundObject> sound = create<SoundObject>();
};

TEST_F(Sound, PausesWithTheApplicationAndGoesOnWhereItWas) {
    platform.lifecycle->launch();
    manager.playSound(sound, 50, 3);
    // This pause comes before the clock has moved, and the channel goes on playing.
    sound->pause();
    EXPECT_TRUE(channel().playing());

    clock.advance(700);
    platform.lifecycle->setActive(false);
    EXPECT_FALSE(channel().playing());
    platform.lifecycle->setActive(true);
    // The sound goes on from the 700 ms already played and keeps its loops and its volume, where
    // 50 was taken as a percentage and became 0.5.
    EXPECT_EQ(channel().playback.startTime, 700);
    EXPECT_EQ(channel().playback.loops, 3);
    EXPECT_EQ(channel().playback.volume, 0.5);

    sound->pause();
    // Stopping also discards the paused position, so the resume that follows has nothing to start.
    manager.stopSound(sound);
    sound->resume();
    EXPECT_FALSE(channel().playing());
}

TEST_F(Sound, IsListedOnceUntilItCompletes) {
    const auto other = create<SoundObject>();
    manager.playSound(other);
    // The last argument names sounds to stop, which takes the other one off the list.
    manager.playSound(sound, -0.2, 0, {other});
    // Playing a listed sound again does not list it twice. 250 percent would be 2.5 and is held at
    // 1.
    manager.playSound(sound, 250);
    EXPECT_EQ(manager.sounds(), std::vector{sound});
    EXPECT_EQ(sound->volume(), 1);
    channel().complete();
    EXPECT_TRUE(manager.sounds().empty());
}

TEST_F(Sound, AnyMuteButtonSwitchesEverySoundAndButton) {
    manager.setMute(true);
    const auto first = app->addChild(create<MuteButton>());
    // The second button is never put on the stage, which shows that buttons follow the manager and
    // not the display list. Both take over the muted state in init.
    const auto second = create<MuteButton>();
    for (const auto& button : {first, second}) {
        dress(*button, "<rect data-frame='1' width='9' height='9'/><rect data-frame='2' width='9' height='9'/>");
        button->init(*app);
    }
    // A sound started while muted plays at 0 but remembers its 0.8 for the moment the mute ends.
    manager.playSound(sound, 0.8);
    EXPECT_EQ(second->currentFrame(), 2);
    EXPECT_EQ(channel().playback.volume, 0);

    pointer.tap({4, 4});
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_EQ(channel().playback.volume, 0.8);
}

} // namespace
} // namespace corvane
