/*
 * Ties a two-frame button to the application's mute state: a click flips the button, then tells
 * the sound manager.
 */
#include "framework/mobile/utils/MuteButton.h"

#include "framework/mobile/core/MobileApplication.h"
#include "framework/mobile/utils/SoundManager.h"

namespace corvane {

void MuteButton::init(MobileApplication& game, std::string_view label, Callback /*onClick*/) {
    // Registering also shows the manager's present state on the button.
    game.soundManager().registerMuteButton(*this);
    GenericButton::init(game, label, callback(this, &MuteButton::toggleMute));
}

void MuteButton::setMute(bool muted) {
    _muted = muted;
    gotoAndStop(muted ? 2 : 1);
}

void MuteButton::toggleMute() {
    setMute(!_muted);
    // The manager calls setMute() on its buttons, this one included; that only shows the state, so
    // nothing goes round.
    if (const auto application = game())
        application->soundManager().setMute(_muted);
}

} // namespace corvane
