#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class TabButton;
class TapButton;
class TextField;

/// The title bar above a panel, which lists also use as a section title.
class CVHeader : public Sprite {
public:
    /// A tap on the bar outside its buttons.
    static constexpr EventType<> RESET_BAR_CLICKED{"resetBarClicked"};

    void setHeaderText(std::string_view text);
    void addHeaderBtn(std::string_view label, Callback onClick);
    void addBackButton(Callback onClick);

protected:
    void construct() override;

private:
    void fitTitle();
    void onResetTapped() { dispatchEvent(RESET_BAR_CLICKED); }

    Ref<TextField> _txtHeader;
    Ref<TabButton> _btnHeader;
    Ref<TapButton> _btnBack;
};

} // namespace corvane
