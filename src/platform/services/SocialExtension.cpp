/*
 * Answers sign-in and profile requests from its own fields, through clock callbacks with a delay
 * of 0. The application id counts when finishSignIn() runs, not when signIn() is called.
 */
#include "platform/services/SocialExtension.h"

#include "platform/events/Clock.h"

#include <algorithm>

namespace corvane {

void SocialExtension::initFacebook(std::string_view applicationId, std::string_view /*urlSuffix*/) {
    _initialised = !applicationId.empty();
}

void SocialExtension::signIn(const std::vector<std::string>& permissions) {
    _mayReadEmail = std::find(permissions.begin(), permissions.end(), "email") != permissions.end();
    Clock::current().after(0, callback(this, &SocialExtension::finishSignIn));
}

void SocialExtension::requestOwnProfile() {
    Clock::current().after(0, callback(this, &SocialExtension::answerRequest));
}

void SocialExtension::finishSignIn() {
    _signedIn = _initialised;
    dispatchEvent(SocialEvent(_signedIn ? SocialEvent::SIGNED_IN : SocialEvent::SIGN_IN_FAILED));
}

// Looks at the sign-in when answering, not when asked, so a request made straight after signIn()
// succeeds if finishSignIn() has run by then.
void SocialExtension::answerRequest() {
    if (!_signedIn)
        return dispatchEvent(SocialEvent(SocialEvent::REQUEST_FAILED));

    SocialEvent answer(SocialEvent::REQUEST_ANSWERED);
    answer.graphPath = SocialEvent::OWN_PROFILE;
    answer.profiles = {_profile};
    // Clears only the event's copy; _profile keeps the address for a later sign-in with the
    // permission.
    if (!_mayReadEmail)
        answer.profiles.front().email.clear();
    dispatchEvent(answer);
}

} // namespace corvane
