/*
 * Shows a status line while the app waits for the network, and starts the load once it is there.
 * Each onShow() listens for the network going on or off, and the first sign of a connection ends
 * that and calls loadApp(). The status line and the single optional button are open to callers,
 * and the button goes when the view hides.
 */
#include "game/mobile/views/ViewSplashCorvane.h"

#include "game/mobile/CorvaneApp.h"
#include "game/mobile/TabButton.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double BUTTON_WIDTH = 260;
constexpr double BUTTON_HEIGHT = 70;
constexpr double BUTTON_DROP = 15;
constexpr double LABEL_SIZE = 25;

} // namespace

void ViewSplashCorvane::viewInitialized() {
    MobileViewCorvane::viewInitialized();
    hideOverlay = true;
    loadSymbol("ViewSplashCorvane");
    _txtStatus = child<TextField>("txtStatus");
}

void ViewSplashCorvane::onShow() {
    MobileViewCorvane::onShow();
    showMessage("Connecting...");
    corvaneApp->addEventListener(CorvaneApp::EVENT_INTERNET_ON, this, &ViewSplashCorvane::onInternetOn);
    corvaneApp->addEventListener(CorvaneApp::EVENT_INTERNET_OFF, this, &ViewSplashCorvane::onInternetOff);
}

void ViewSplashCorvane::onHide() {
    MobileViewCorvane::onHide();
    removeButton();
}

void ViewSplashCorvane::onInternetOn() {
    // Both listeners go before the load starts, so a connection that drops and returns neither
    // starts a second load nor overwrites the status.
    corvaneApp->removeEventListeners(this);
    showMessage("Connecting...");
    corvaneApp->loadApp();
}

void ViewSplashCorvane::onInternetOff() {
    showMessage("Check your internet connection.");
}

void ViewSplashCorvane::showMessage(std::string_view text) {
    _txtStatus->setText(text);
}

void ViewSplashCorvane::addButton(std::string_view label, Callback onClick) {
    // The old button must go first, since _button can point to only one.
    removeButton();
    const Rect status = _txtStatus->bounds();
    // Centred on the status text: a centre at 240 puts the left edge at 240 - 130 = 110.
    const Rect box{status.center().x - BUTTON_WIDTH / 2, status.y + BUTTON_DROP, BUTTON_WIDTH, BUTTON_HEIGHT};
    _button = addChild(TabButton::make("BlueButton", box, label, std::move(onClick), LABEL_SIZE), "button");
}

void ViewSplashCorvane::removeButton() {
    removeChild(_button.lock());
}

} // namespace corvane
