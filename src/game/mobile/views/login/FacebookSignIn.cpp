/*
 * Leads from a Facebook session through the player's own profile to the login call on the server.
 * A call to start enters at the first step still needed, and the events registered in construct
 * carry it on from there. The received profile is kept, so a later start within the same session
 * goes straight to the server.
 */
#include "game/mobile/views/login/FacebookSignIn.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "platform/services/Platform.h"
#include "platform/services/SocialExtension.h"

namespace corvane {

void FacebookSignIn::construct() {
    _social->initFacebook(Platform::current().settings.facebookAppId, "");
    _social->addEventListener(SocialEvent::SIGNED_IN,
                              callback(this, &FacebookSignIn::requestProfile, "Requesting profile..."));
    _social->addEventListener(SocialEvent::REQUEST_ANSWERED, this, &FacebookSignIn::onRequestAnswered);
    for (const auto other : {SocialEvent::SIGN_IN_CANCELLED, SocialEvent::SIGN_IN_FAILED, SocialEvent::REQUEST_FAILED,
                             SocialEvent::SIGNED_OUT, SocialEvent::DIALOG_FINISHED, SocialEvent::DIALOG_CANCELLED,
                             SocialEvent::DIALOG_FAILED})
        _social->addEventListener(other, this, &FacebookSignIn::onFailure);
}

void FacebookSignIn::start() {
    // The session is checked before the kept profile, so a player who is no longer signed in goes
    // through the sign-in again even if _profile is set.
    if (!_social->isSignedIn()) {
        _app.showLoading("Contacting Facebook...");
        _social->signIn({"email"});
    } else if (_profile) {
        logIn("Connecting with Facebook...");
    } else {
        requestProfile("Connecting with Facebook...");
    }
}

void FacebookSignIn::requestProfile(std::string_view loadingText) {
    _app.showLoading(loadingText);
    _social->requestOwnProfile();
}

void FacebookSignIn::onRequestAnswered(const SocialEvent& answer) {
    if (answer.graphPath != SocialEvent::OWN_PROFILE)
        return;
    // An answer can arrive without a profile, and front() on an empty list would be undefined.
    if (answer.profiles.empty())
        return onFailure();
    _profile = answer.profiles.front();
    logIn("Connecting with Facebook");
}

void FacebookSignIn::logIn(std::string_view loadingText) {
    _app.showLoading(loadingText);
    _app.amfLoader->callMethod("Mobile.facebookLogin", _profile->id, _profile->email);
}

void FacebookSignIn::onFailure() {
    _app.showError("Failed to connect to Facebook");
}

} // namespace corvane
