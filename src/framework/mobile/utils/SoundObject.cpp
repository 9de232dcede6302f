/*
 * Plays one sound on one channel at a time and remembers where it was paused. Resuming is a new
 * play() from that point, so every start goes through the same path.
 */
#include "framework/mobile/utils/SoundObject.h"

#include "platform/services/Platform.h"

#include <cmath>

namespace corvane {

Ref<SoundChannel> SoundObject::play(double startTime, int loops) {
    // Silences the earlier channel and clears the paused state, also on the way from resume().
    stop();
    _loopCount = loops;
    _channel = Platform::current().audio->play(_data, {startTime, loops, _audibleVolume});
    _channel->addEventListener(SoundChannel::COMPLETE, this, &SoundObject::soundCompleted);
    _playing = true;
    return _channel;
}

void SoundObject::pause() {
    if (!_playing || _paused || _channel->position() == 0)
        return;
    // The position is read before the channel is stopped.
    _pausePoint = _channel->position();
    _paused = true;
    _channel->stop();
}

void SoundObject::resume() {
    if (_paused)
        play(_pausePoint, _loopCount);
}

void SoundObject::stop() {
    _playing = _paused = false;
    if (_channel)
        _channel->stop();
}

void SoundObject::setVolume(double volume) {
    _volume = cleanVolume(volume);
    setMute(false);
}

void SoundObject::setMute(bool muted) {
    // _volume survives a mute, so that unmuting brings it back.
    _audibleVolume = muted ? 0 : _volume;
    if (_channel)
        _channel->setVolume(_audibleVolume);
}

double SoundObject::cleanVolume(double volume) {
    // Above 1 counts as a percentage: 50 gives 0.5, 250 is held at 1, and -3 becomes 0.
    return std::fmin(std::fmax(volume > 1 ? volume / 100 : volume, 0), 1);
}

void SoundObject::soundCompleted() {
    // Cleared before the event, so that a listener may start the sound again.
    _playing = false;
    dispatchEvent(SOUND_COMPLETE);
}

} // namespace corvane
