#pragma once

namespace corvane {

class Sprite;

class DisplayObjectUtils {
public:
    /// Stacks the children from back to front by rising y, and those of equal y by falling x.
    static void sortDepthsByXY(Sprite& container);
};

} // namespace corvane
