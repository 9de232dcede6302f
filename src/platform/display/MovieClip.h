#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// A sprite whose art has frames, counted from 1. It stands on one frame and never plays by itself.
class MovieClip : public Sprite {
public:
    int currentFrame() const { return _currentFrame; }
    int totalFrames() const;
    /// A frame out of range means the nearer end.
    void gotoAndStop(int frame);

private:
    int _currentFrame = 1;
};

} // namespace corvane
