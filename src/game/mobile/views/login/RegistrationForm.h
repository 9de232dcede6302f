#pragma once

#include "game/mobile/views/MobileViewCorvane.h"

namespace corvane {

class KeyboardEvent;
class TextField;
class Tick;

/// What the two registration forms share: a close button, one input field, the ticks for the gender, and the Enter key.
class RegistrationForm : public MobileViewCorvane {
public:
    static constexpr std::string_view SELECTED_GENDER_MALE = "M";
    static constexpr std::string_view SELECTED_GENDER_FEMALE = "F";

    /// Closes the form to show an error, and opens it again when that is closed.
    void interruptWith(std::string_view error);

    void onShow() override;
    void onHide() override;

protected:
    /// Dresses the form. The well of the input field has that field's name followed by "BG".
    void setUp(std::string_view symbol, const std::string& inputName);

    /// Runs after every change of the input or the ticks.
    virtual void refreshButtons() = 0;
    virtual void onEnter() = 0;

    /// One of the two constants, or empty while neither tick is chosen.
    std::string_view gender() const;
    void setGender(std::string_view gender);
    void showRegistering(const std::string& name);

    Ref<TextField> txtTitle;
    Ref<TextField> input;
    Ref<Tick> maleCheck;
    Ref<Tick> femaleCheck;

private:
    void chooseGender(std::string_view gender);
    void onKeyDown(const KeyboardEvent& event);
    void reopen();
};

} // namespace corvane
