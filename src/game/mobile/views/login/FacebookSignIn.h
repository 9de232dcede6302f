#pragma once

#include "platform/events/Object.h"
#include "platform/services/SocialProfile.h"

#include <optional>

namespace corvane {

class CorvaneApp;
class SocialEvent;
class SocialExtension;

/// The way from "Connect with Facebook" to the call "Mobile.facebookLogin", whose reply is the login view's.
class FacebookSignIn : public Object {
public:
    /// The app owns the login view that owns this.
    FacebookSignIn(CorvaneApp& app, Ref<SocialExtension> social) : _app(app), _social(std::move(social)) {}

    void start();
    /// Once received it stays for the rest of the run.
    const std::optional<SocialProfile>& profile() const { return _profile; }

protected:
    void construct() override;

private:
    void requestProfile(std::string_view loadingText);
    void onRequestAnswered(const SocialEvent& answer);
    void logIn(std::string_view loadingText);
    void onFailure();

    CorvaneApp& _app;
    Ref<SocialExtension> _social;
    std::optional<SocialProfile> _profile;
};

} // namespace corvane
