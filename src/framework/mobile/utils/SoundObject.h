#pragma once

#include "platform/services/Audio.h"

namespace corvane {

/// One sound that can be played, paused and muted. Playing it again replaces the playback under way.
class SoundObject : public EventDispatcher {
public:
    static constexpr EventType<> SOUND_COMPLETE = SoundChannel::COMPLETE;

    explicit SoundObject(SoundData data = {}) : _data(std::move(data)) {}

    /// `startTime` is in milliseconds.
    Ref<SoundChannel> play(double startTime = 0, int loops = 0);
    /// Does nothing to a sound that is still at its very beginning.
    void pause();
    void resume();
    void stop();
    /// Also while it is paused.
    bool isPlaying() const { return _playing; }
    bool isPaused() const { return _paused; }

    double volume() const { return _volume; }
    /// Makes a muted sound audible until the next setMute().
    void setVolume(double volume);
    void setMute(bool muted);
    /// From 0 to 1. A volume above 1 is taken as a percentage.
    static double cleanVolume(double volume);

private:
    void soundCompleted();

    const SoundData _data;
    Ref<SoundChannel> _channel;
    double _volume = 1;
    double _audibleVolume = 1;
    double _pausePoint = 0;
    int _loopCount = 0;
    bool _playing = false;
    bool _paused = false;
};

} // namespace corvane
