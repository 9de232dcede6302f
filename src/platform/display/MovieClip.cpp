/*
 * Changing the frame toggles the visibility of numbered children, while those numbered 0 keep
 * theirs; a clip without numbered children counts one frame.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace corvane {

int MovieClip::totalFrames() const {
    int last = 1;
    for (const auto& child : children())
        last = std::max(last, child->_artFrame);
    return last;
}

void MovieClip::gotoAndStop(int frame) {
    _currentFrame = std::clamp(frame, 1, totalFrames());
    for (const auto& child : children())
        if (child->_artFrame != 0)
            child->setVisible(child->_artFrame == _currentFrame);
}

} // namespace corvane
