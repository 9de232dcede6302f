/*
 * Keeps a sound's place by the clock alone. construct() notes the start and sets one timer for all
 * the loops together; stop() or complete() then fixes the position for good.
 */
#include "platform/services/SilentAudio.h"

#include "platform/events/Clock.h"

#include <algorithm>
#include <cmath>

namespace corvane {

SilentChannel::SilentChannel(SoundData sound, const Playback& playback)
    : _sound(std::move(sound)), _wave(_sound ? Wave::parse(*_sound) : std::nullopt), _playback(playback) {
    _playback.startTime = std::fmax(playback.startTime, 0);
    _playback.loops = std::max(playback.loops, 1);
}

void SilentChannel::construct() {
    _startedAt = Clock::current().now();
    _end.setDelay(loopLength() * _playback.loops);
    _end.start(callback(this, &SilentChannel::complete));
}

double SilentChannel::loopLength() const {
    return _wave ? std::fmax(_wave->duration() - _playback.startTime, 0) : 0;
}

// Wraps the elapsed time at the loop length: a 1000 ms sound started at 200 loops every 800, so
// after 1000 ms it stands at 400. A length of 0 is kept away from fmod(), which would give NaN.
double SilentChannel::position() const {
    const double played = loopLength() > 0 ? std::fmod(Clock::current().now() - _startedAt, loopLength()) : 0;
    return _restingPosition.value_or(_playback.startTime + played);
}

void SilentChannel::stop() {
    _restingPosition = position();
    _end.stop();
}

void SilentChannel::complete() {
    _restingPosition = _playback.startTime + loopLength();
    dispatchEvent(COMPLETE);
}

} // namespace corvane
