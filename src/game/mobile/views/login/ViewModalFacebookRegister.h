#pragma once

#include "game/mobile/views/login/RegistrationForm.h"
#include "platform/services/SocialProfile.h"

namespace corvane {

/// Asks a Facebook user who has no player yet for a name and a gender. The login view handles the reply.
class ViewModalFacebookRegister : public RegistrationForm {
public:
    static constexpr ViewName<ViewModalFacebookRegister> VIEW_NAME{"modal_register_fb"};

    /// Fills the form with what the profile suggests.
    void setRegisterData(const SocialProfile& profile);

    void onShow() override;

protected:
    void viewInitialized() override;
    void refreshButtons() override;
    void onEnter() override { submit(); }

private:
    bool hasName() const;
    void askForName();
    void submit();

    Ref<TabButton> _btnRegister;
    SocialProfile _profile;
};

} // namespace corvane
