#pragma once

#include "game/mobile/views/login/Login.h"
#include "game/mobile/views/login/RegistrationForm.h"

#include <map>
#include <set>

namespace corvane {

/// The wizard that makes an account, one question to a step, and then signs the new player in.
class ViewModalRegister : public RegistrationForm {
public:
    static constexpr ViewName<ViewModalRegister> VIEW_NAME{"modal_register"};

    // The titles of the steps, in their order, and the keys of the answers.
    static constexpr std::string_view DATA_USERNAME = "Username";
    static constexpr std::string_view DATA_GENDER = "Gender";
    static constexpr std::string_view DATA_PASSWORD_1 = "Password";
    static constexpr std::string_view DATA_PASSWORD_2 = "Retype Password";
    static constexpr std::string_view DATA_EMAIL = "Email Address";

    /// Unless the first parameter is true, the input and the ticks are cleared.
    void setParams(const Value::List& params) override;
    void onShow() override;
    void onHide() override;

protected:
    void viewInitialized() override;
    void refreshButtons() override;
    void onEnter() override;

private:
    void goToStep(std::size_t index);
    void showInput();
    void showAnswer();
    bool isAnswered() const;
    void storeAnswer();
    void back();
    void next();

    void submit();
    void send(std::string_view method, const Value::List& arguments);
    void onReply(const AMFLoaderEvent& reply);
    void onTaken();
    void onSignInRefused(const std::string& error);
    void onRefused(const std::string& error);
    void onRegistered(const std::string& session);
    void onPlayerLoaded() { _unsettled.clear(); }

    Ref<TextField> _txtFieldName;
    Ref<TextField> _txtDescription;
    Ref<Sprite> _txtDataBG;
    Ref<Sprite> _genderSelect;
    Ref<MovieClip> _progress;
    Ref<TabButton> _btnBack;
    Ref<TabButton> _btnNext;
    Ref<TabButton> _btnRegister;

    std::size_t _currentStep = 0;
    std::map<std::string_view, std::string> _loginDataEntered;

    /// What the registration or the sign-in that the form waits for sent (the name without blanks), and its request
    /// id.
    Login _sent;
    std::string _awaited;
    /// The answers of each registration sent since a player was last loaded that the server has not refused: one whose
    /// reply was lost or came too late, or whose player could not be loaded, may have made an account. If the same
    /// answers are sent again and the name is taken, signing in with them tells whether it is the player's own.
    std::set<Login> _unsettled;
    /// The registration awaited had its answers among those when it was sent.
    bool _sentBefore = false;
};

} // namespace corvane
