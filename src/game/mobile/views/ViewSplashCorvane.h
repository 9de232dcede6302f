#pragma once

#include "game/mobile/views/MobileViewCorvane.h"

namespace corvane {

class TextField;

/// The first screen. It waits for the network and then has the app load; the app writes its progress here.
class ViewSplashCorvane : public MobileViewCorvane {
public:
    static constexpr ViewName<ViewSplashCorvane> VIEW_NAME{"view_splash"};

    void showMessage(std::string_view text);
    /// In place of an earlier one.
    void addButton(std::string_view label, Callback onClick);
    void removeButton();

    void onShow() override;
    void onHide() override;

protected:
    void viewInitialized() override;

private:
    void onInternetOn();
    void onInternetOff();

    Ref<TextField> _txtStatus;
    Weak<TabButton> _button;
};

} // namespace corvane
