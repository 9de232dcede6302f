#pragma once

#include "game/mobile/CorvaneApp.h"

namespace corvane {

class Attribution;
class KeyboardEvent;
class RatingPrompt;

/// What the platform starts on a phone: the app with its device, its version, its two keys and its store.
class CorvaneAndroid : public CorvaneApp {
protected:
    void construct() override;
    void onUserLoaded() override;
    void applicationActivated() override;
    void openAppStore() override;

private:
    void chooseBuildValues();
    void finishStage();
    void startAttribution();
    void startRatingPrompt();
    void logRatingChoice(const char* action);

    void holdKeysWhileWaiting(KeyboardEvent& event);
    void keyDownHandler(KeyboardEvent& event);
    void goBack();

    Ref<Attribution> _attributionTracker;
    Ref<RatingPrompt> _ratingPrompt;
};

} // namespace corvane
