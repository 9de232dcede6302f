/*
 * Measures memory with one game and then speed with another, and prints each figure as soon as it
 * is known. The speed functions drive a shared BenchGame through scripts and timed gestures and
 * return Samples, whose medians are divided by the time of a plain blend, so that machines of
 * different speed can be compared. They share the screen as well: each starts from where the one
 * before left it.
 */
#include "app/common/CommandLine.h"
#include "bench/BenchGame.h"
#include "platform/qt/services/QtPlatform.h"

#include <QImage>
#include <QPainter>
#include <unistd.h>

#include <cstdio>
#include <fstream>

using namespace corvane;

namespace {

constexpr char SUMMARY[] = R"(Runs the real screens without a window, and prints one "name value" line for each figure.

The floor is one alpha blend of a full frame. Figures that end in _x are times divided by it, at 1080 by 1800 pixels.)";

// At this scale 1080 by 1800 pixels are 480 by 800 stage units. The frame in timeFloor() has to
// keep matching it.
constexpr double PHONE_SCALE = 2.25;
constexpr int PANEL_SWITCHES = 1000;

void report(const char* name, double value) {
    std::printf("%s %.4g\n", name, value);
    // Flushed at once, so that figures already printed survive if a later measurement throws.
    std::fflush(stdout);
}

double residentMebibytes() {
    double size = 0;
    double residentPages = 0;
    // The second number is the resident set in pages: 25600 pages of 4096 bytes are 100 MiB. If
    // the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double timeFloor() {
    QImage frame(1080, 1800, QImage::Format_RGB32);
    QImage veil(frame.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::black);
    // An alpha of 128 forces a real blend of each pixel, where an opaque image could simply be
    // copied.
    veil.fill(QColor(200, 160, 90, 128));
    QPainter painter(&frame);
    Samples blends;
    while (blends.size() < 500)
        blends.take([&] {
            painter.drawImage(0, 0, veil);
            return true;
        });
    return blends.median();
}

/// Flicks the list and lets it run out, `flicks` times one way and then as often back, again and again.
Samples timeScrolling(BenchGame& game, std::size_t rows, int flicks) {
    game.play("tap btnActions\ntap GYM");
    // Has to come before the tap on CRIMES, which asks for the list.
    game.resizeNextCrimeList(rows);
    game.play("tap CRIMES");
    constexpr Point LOW{160, 650};
    constexpr Point HIGH{160, 350};
    Samples frames;
    for (int flick = 0; frames.size() < 3000; ++flick) {
        // With `flicks` at 2, flicks 0 and 1 go forward, 2 and 3 back, 4 and 5 forward again.
        const bool forward = flick / flicks % 2 == 0;
        game.swipe(forward ? LOW : HIGH, forward ? HIGH : LOW, 12, frames);
        game.coast(frames);
    }
    return frames;
}

Samples timePanelOpening(BenchGame& game) {
    Samples taps;
    while (taps.size() < 50) {
        game.play("tap GYM");
        game.resizeNextCrimeList(20);
        game.timeTap("CRIMES", taps);
        // Throws if the panel did not open, so a tap that led elsewhere cannot pass as a sample.
        game.play("expect COMMIT");
    }
    return taps;
}

int countIdleFrames(BenchGame& game) {
    // The wait gives animations started by the tap time to end before frames are counted.
    game.play("tap GYM\nwait 2");
    int painted = 0;
    for (int frame = 0; frame < 600; ++frame)
        painted += game.frame();
    return painted;
}

Samples timePanning(BenchGame& game) {
    game.play("@visit-full-block");
    constexpr Point CORNERS[] = {{440, 620}, {40, 620}, {40, 320}, {440, 320}};
    Samples frames;
    // Four sides bring the finger back to its first corner, so 32 sides are 8 rounds, with at most
    // 32 * 40 = 1280 timed frames.
    for (int side = 0; side < 32; ++side)
        game.swipe(CORNERS[side % 4], CORNERS[(side + 1) % 4], 40, frames);
    return frames;
}

void measureMemory() {
    BenchGame game(1);
    game.play("@tour");
    const double afterTour = residentMebibytes();
    constexpr const char* PANELS[] = {"btnMe",     "btnActions", "btnShop",   "btnPlayers",
                                      "btnPlaces", "btnMail",    "btnEvents", "btnShoutBox"};
    // 1000 switches over 8 panels open each one 125 times.
    for (int i = 0; i < PANEL_SWITCHES; ++i)
        game.play(std::string("tap ") + PANELS[i % std::size(PANELS)]);
    report("rss_mib", afterTour);
    report("rss_growth_mib", residentMebibytes() - afterTour);
}

void measureSpeed() {
    BenchGame game(PHONE_SCALE);
    const double floor = timeFloor();
    report("floor_ms", floor);
    // This opens the actions panel. The two functions after it that begin with a tap on GYM do
    // not, so they cannot be moved ahead of it.
    report("scroll_20_x", timeScrolling(game, 20, 2).median() / floor);
    const Samples longList = timeScrolling(game, 1000, 100);
    report("scroll_1000_x", longList.median() / floor);
    report("scroll_p99_x", longList.percentile(99) / floor);
    report("panel_open_x", timePanelOpening(game).median() / floor);
    report("idle_frames", countIdleFrames(game));
    report("block_pan_x", timePanning(game).median() / floor);
}

} // namespace

int main(int argumentCount, char** arguments) {
    return CommandLine("corvane-bench", SUMMARY).run(argumentCount, arguments, [] {
        silenceQt();
        // Memory first, while the process is as fresh as a game that has just been started.
        measureMemory();
        // The game of measureMemory() is gone by now, as there can be only one Driver at a time.
        measureSpeed();
        return 0;
    });
}
