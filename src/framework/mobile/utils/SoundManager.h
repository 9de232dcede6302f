#pragma once

#include "platform/events/Event.h"
#include "platform/events/Object.h"

#include <vector>

namespace corvane {

class MobileApplication;
class MuteButton;
class SoundObject;

/// Holds the sounds that are playing or paused, and the application's one mute state.
class SoundManager : public Object {
public:
    using Sounds = std::vector<Ref<SoundObject>>;

    explicit SoundManager(Weak<MobileApplication> game) : _game(std::move(game)) {}
    Ref<MobileApplication> game() const { return _game.lock(); }

    void playSound(const Ref<SoundObject>& sound, double volume = 1, int loops = 0, Sounds stopSounds = {});
    void pauseSound(const Ref<SoundObject>& sound);
    void resumeSound(const Ref<SoundObject>& sound);
    void stopSound(Ref<SoundObject> sound);
    void removeSound(Ref<SoundObject> sound);
    void pauseAllSounds();
    void resumeAllSounds();
    void stopAllSounds();
    const Sounds& sounds() const { return _sounds; }

    /// Kept for whoever asks; each sound plays at its own volume.
    double curVolume() const { return _curVolume; }
    void setVolume(double volume) { _curVolume = volume; }

    bool isMuted() const { return _muted; }
    /// Applies to every sound and every mute button.
    void setMute(bool muted);
    void registerMuteButton(MuteButton& button);

private:
    void soundCompleted(const Event& event);

    Weak<MobileApplication> _game;
    Sounds _sounds;
    std::vector<Weak<MuteButton>> _muteButtons;
    double _curVolume = 1;
    bool _muted = false;
};

} // namespace corvane
