/*
 * Shows a loading text in a box that fits it, and turns the spinner while the box is on the stage.
 * init() has to come before setContent(), which reads the app's size.
 */
#include "game/mobile/views/CVLoadingOverlay.h"

#include "game/mobile/CorvaneApp.h"
#include "game/shared/WrappedText.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace corvane {
namespace {

constexpr double SPOKE_ANGLE = 30;

} // namespace

void CVLoadingOverlay::construct() {
    loadSymbol("CVLoadingOverlay");
    _bg = child("bg");
    _spinner = child("spinner");
    _txtMessage = child<TextField>("txtMessage");
    _fontSize = _txtMessage->fontSize();
    _bottomMargin = _bg->height() - _txtMessage->bounds().bottom();
    addEventListener(ADDED_TO_STAGE, this, &CVLoadingOverlay::startSpinning);
}

void CVLoadingOverlay::setContent(std::string_view message) {
    _txtMessage->setText(message);
    // Fitting starts from the original font size, so a long text doesn't leave the next one small.
    fitWrappedText(*_txtMessage, _app->appHeight() / _app->appScale / 2 - _txtMessage->y(), _fontSize);
    _bg->setHeight(_txtMessage->bounds().bottom() + _bottomMargin);
}

void CVLoadingOverlay::startSpinning() {
    _spinTimer.start(callback(this, &CVLoadingOverlay::spin));
}

void CVLoadingOverlay::spin() {
    // Twelve steps make a turn, and 330 goes on to 0. Off the stage the timer stops itself; being
    // added again restarts it.
    if (stage())
        _spinner->setRotation(std::fmod(_spinner->rotation() + SPOKE_ANGLE, 360));
    else
        _spinTimer.stop();
}

} // namespace corvane
