#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace corvane {

/// The bytes of an uncompressed WAV file. Anything else, or none, is a sound of no length.
using SoundData = std::shared_ptr<const std::string>;

/// One playback of a sound. It stops when it is destroyed.
class SoundChannel : public EventDispatcher {
public:
    /// The last loop has ended, or the sound cannot be played. stop() does not raise it.
    static constexpr EventType<> COMPLETE{"soundComplete"};

    /// Milliseconds from the sound's beginning.
    virtual double position() const = 0;
    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
    virtual void stop() = 0;
};

struct Playback {
    double startTime = 0; ///< Milliseconds.
    int loops = 0;        ///< How often it plays; 0 is once, too.
    double volume = 1;
};

/// The sound output, which is opened on first use. A machine without one is no error.
class Audio : public Object {
public:
    /// Never none.
    virtual Ref<SoundChannel> play(const SoundData& sound, const Playback& playback) = 0;
};

} // namespace corvane
