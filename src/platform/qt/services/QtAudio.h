/*
 * Plays sounds on the system's default output, one channel for each call.
 */
#pragma once

#include "platform/services/Audio.h"

namespace corvane {

class QtAudio final : public Audio {
public:
    Ref<SoundChannel> play(const SoundData& sound, const Playback& playback) override;
};

} // namespace corvane
