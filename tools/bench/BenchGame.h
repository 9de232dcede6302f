#pragma once

#include "bench/Samples.h"
#include "drive/engine/Driver.h"

namespace corvane {

class InterceptingTransport;

/// The real game on its local server, with a new player signed in, played frame by frame.
class BenchGame {
public:
    explicit BenchGame(double scale);

    /// Lines of a scenario.
    void play(const std::string& script);
    /// The next crime list has this many rows: the server's own, over and over.
    void resizeNextCrimeList(std::size_t rows);

    /// Moves the clock by one frame and paints. False when there was nothing to paint.
    bool frame();
    /// Moves a finger in a straight line, one step a frame, and lifts it in motion. Frames that painted are timed.
    void swipe(Point from, Point to, int steps, Samples& frames);
    /// Times frames until one paints nothing.
    void coast(Samples& frames);
    /// Times a tap, the paint of the loading overlay, the calls and pictures that follow, and the paint of the result.
    void timeTap(const std::string& target, Samples& taps);

private:
    Driver _driver;
};

} // namespace corvane
