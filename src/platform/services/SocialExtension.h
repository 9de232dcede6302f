#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/services/SocialProfile.h"

#include <vector>

namespace corvane {

class SocialEvent : public Event {
public:
    static constexpr EventType<SocialEvent> SIGNED_IN{"socialSignedIn"};
    static constexpr EventType<SocialEvent> SIGN_IN_CANCELLED{"socialSignInCancelled"};
    static constexpr EventType<SocialEvent> SIGN_IN_FAILED{"socialSignInFailed"};
    static constexpr EventType<SocialEvent> SIGNED_OUT{"socialSignedOut"};
    static constexpr EventType<SocialEvent> REQUEST_ANSWERED{"socialRequestAnswered"};
    static constexpr EventType<SocialEvent> REQUEST_FAILED{"socialRequestFailed"};
    static constexpr EventType<SocialEvent> DIALOG_FINISHED{"socialDialogFinished"};
    static constexpr EventType<SocialEvent> DIALOG_CANCELLED{"socialDialogCancelled"};
    static constexpr EventType<SocialEvent> DIALOG_FAILED{"socialDialogFailed"};

    /// The graph path of the player's own profile.
    static constexpr std::string_view OWN_PROFILE = "me";

    using Event::Event;

    // Of REQUEST_ANSWERED.
    std::string graphPath;
    std::vector<SocialProfile> profiles;
};

/// Stands in for a sign-in with Facebook: it contacts nobody, and answers with the profile it was given.
/// Its answers come as events, from the clock.
class SocialExtension : public EventDispatcher {
public:
    explicit SocialExtension(SocialProfile profile) : _profile(std::move(profile)) {}

    void initFacebook(std::string_view applicationId, std::string_view urlSuffix);
    bool isSignedIn() const { return _signedIn; }
    /// Fails unless initFacebook() was given an application id.
    void signIn(const std::vector<std::string>& permissions);
    /// Fails unless signed in. The profile has its e-mail address only with the permission "email".
    void requestOwnProfile();

private:
    void finishSignIn();
    void answerRequest();

    SocialProfile _profile;
    bool _initialised = false;
    bool _signedIn = false;
    bool _mayReadEmail = false;
};

} // namespace corvane
