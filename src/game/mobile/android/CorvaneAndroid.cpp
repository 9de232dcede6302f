/*
 * Starts the app on an Android phone. construct() sets the build values, lets the shared app
 * construct itself, then adds the stage settings, the key listeners, attribution and the rating
 * prompt. The last two are optional, so the later hooks test their references before using them. A
 * key meets two listeners in turn: one cancels it while a call is pending, the other turns Back
 * and Menu into actions of the active modal or screen.
 */
#include "game/mobile/android/CorvaneAndroid.h"

#include "framework/utils/Web.h"
#include "game/mobile/LoadingOverlay.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/GameScreen.h"
#include "platform/display/Stage.h"
#include "platform/services/Attribution.h"
#include "platform/services/Platform.h"
#include "platform/services/RatingPrompt.h"

namespace corvane {
namespace {

constexpr int KEY_PRIORITY = 100;

constexpr RatingPrompt::Schedule RATING_SCHEDULE{
    .launchesBeforeAsking = 3, .daysBeforeAsking = 0, .daysBeforeReminding = 1, .maxReminders = 2};

RatingPrompt::Texts ratingTexts() {
    return {.title = "How are we doing?",
            .message = "The team would appreciate you taking a few and letting us know how we're doing -- good or bad",
            .rate = "Rate The App",
            .later = "Maybe Later",
            .never = "Never!"};
}

} // namespace

void CorvaneAndroid::construct() {
    // These go in before the base class constructs itself, so the device, version and keys are in
    // place for whatever it sets up.
    chooseBuildValues();
    CorvaneApp::construct();
    finishStage();
    startAttribution();
    if (RatingPrompt::isSupported())
        startRatingPrompt();
}

void CorvaneAndroid::chooseBuildValues() {
    const Settings& settings = Platform::current().settings;
    setDevice(MobileApplicationDevice::ANDROID_PHONE);
    APPID = "1";
    APPVERSION = "1.1.4";
    ANALYTICS_APP_KEY = settings.analyticsKey;
    attributionID = settings.attributionId;
    attributionKey = settings.attributionKey;
}

void CorvaneAndroid::finishStage() {
    Stage& stage = Stage::current();
    stage.setScaleMode(Stage::ScaleMode::ShowAll);
    stage.setAlign(Stage::Align::Top);
    stage.setQuality(Stage::Quality::Low);
    stage.addEventListener(KeyboardEvent::BEFORE_KEY_DOWN, this, &CorvaneAndroid::holdKeysWhileWaiting);
    stage.addEventListener(KeyboardEvent::KEY_DOWN, this, &CorvaneAndroid::keyDownHandler, KEY_PRIORITY);
}

void CorvaneAndroid::startAttribution() {
    // The platform may supply no tracker. The reference then stays null, and onUserLoaded() skips
    // it too.
    _attributionTracker = Platform::current().attribution;
    if (_attributionTracker) {
        _attributionTracker->init(attributionID, attributionKey);
        _attributionTracker->trackInstall();
    }
}

void CorvaneAndroid::startRatingPrompt() {
    _ratingPrompt = create<RatingPrompt>(ratingTexts(), RATING_SCHEDULE);
    // One handler serves all three answers, because the word to log is bound into each callback:
    // LATER_SELECTED logs "Rating Prompt" with the action "later".
    for (const auto& [choice, action] : {std::pair{RatingPrompt::LATER_SELECTED, "later"},
                                         {RatingPrompt::NEVER_SELECTED, "never"},
                                         {RatingPrompt::RATE_SELECTED, "rated"}})
        _ratingPrompt->addEventListener(choice, callback(this, &CorvaneAndroid::logRatingChoice, action));
}

void CorvaneAndroid::logRatingChoice(const char* action) {
    logAnalyticEvent("Rating Prompt", Value::record({{"action", action}}));
}

void CorvaneAndroid::onUserLoaded() {
    CorvaneApp::onUserLoaded();
    // The player is known only after a login, so the tracker gets the id here and not in
    // startAttribution().
    if (_attributionTracker)
        _attributionTracker->setUserId(numberToText(user->userID()));
}

void CorvaneAndroid::applicationActivated() {
    CorvaneApp::applicationActivated();
    // Each activation is reported to the prompt as a launch. The prompt is null where it is not
    // supported.
    if (_ratingPrompt)
        _ratingPrompt->applicationLaunched();
}

void CorvaneAndroid::openAppStore() {
    Web::openUrl(Platform::current().settings.storePageAddress());
}

// What the overlay keeps from a finger it keeps from a key: BACK would leave the screen that waits for the reply, and
// Enter would send the call again. The call's time-out lets go of the overlay, and so of the keys.
void CorvaneAndroid::holdKeysWhileWaiting(KeyboardEvent& event) {
    if (loadingOverlay().waitsForCall())
        event.preventDefault();
}

void CorvaneAndroid::keyDownHandler(KeyboardEvent& event) {
    if (event.key == Key::Back) {
        // Cancelled even when nothing is open to go back from, since Android's own answer to Back
        // would leave the app.
        event.preventDefault();
        goBack();
    } else if (const auto screen = activeScreen(); screen && event.key == Key::Menu) {
        screen->menuTapped();
    }
}

// A modal lies over the screen, so Back closes it first and the screen hears nothing. Only the
// next Back reaches backTapped().
void CorvaneAndroid::goBack() {
    if (activeModal())
        hideView(activeModal());
    else if (const auto screen = activeScreen())
        screen->backTapped();
}

} // namespace corvane
