#pragma once

#include "framework/mobile/utils/GenericButton.h"

namespace corvane {

/// Switches all sound off and on. Its art has two frames: 1 with sound, 2 muted.
class MuteButton : public mobile::GenericButton {
public:
    /// A click toggles the sound, so `onClick` is not used.
    void init(MobileApplication& game, std::string_view label = {}, Callback onClick = {}) override;

    bool muted() const { return _muted; }
    /// Only shows the state.
    void setMute(bool muted);
    void toggleMute();

private:
    bool _muted = false;
};

} // namespace corvane
