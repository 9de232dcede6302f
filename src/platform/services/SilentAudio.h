#pragma once

#include "platform/events/Timer.h"
#include "platform/services/Audio.h"
#include "platform/services/Wave.h"

namespace corvane {

/// Keeps a playback's time by the clock, so that a sound takes the same course whether or not anyone can hear it.
/// Every loop begins at the start time.
class SilentChannel : public SoundChannel {
public:
    SilentChannel(SoundData sound, const Playback& playback);

    double position() const override;
    void setVolume(double) override {}
    void stop() override;

protected:
    void construct() override;
    /// None for a sound that cannot be played.
    const std::optional<Wave>& wave() const { return _wave; }
    const Playback& playback() const { return _playback; }

private:
    double loopLength() const;
    void complete();

    SoundData _sound;
    std::optional<Wave> _wave;
    Playback _playback;
    double _startedAt = 0;
    std::optional<double> _restingPosition;
    Timer _end{0, 1};
};

class SilentAudio : public Audio {
public:
    Ref<SoundChannel> play(const SoundData& sound, const Playback& playback) override {
        return create<SilentChannel>(sound, playback);
    }
};

} // namespace corvane
