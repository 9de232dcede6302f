/*
 * Plays a four-second animation once the picture has arrived. construct() takes up the first pose,
 * which is fully transparent, and the loaded picture starts the timer. Each frame works out the
 * whole pose from the time elapsed, so a low frame rate skips steps but does not stretch the
 * animation.
 */
#include "game/block/map/BuildingCollectPopup.h"

#include "framework/common/utils/RemoteImage.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/events/Clock.h"

#include <algorithm>

namespace corvane {
namespace {

/// A stretch of the timeline, in seconds.
struct Phase {
    double from;
    double to;

    /// How much of it is over at that moment, from 0 to 1.
    double at(double seconds) const { return std::clamp((seconds - from) / (to - from), 0.0, 1.0); }
};

constexpr Phase RISE{0, 2};
constexpr Phase APPEAR{0, 0.4};
constexpr Phase SWELL{0.1, 0.4};
constexpr Phase SHRINK{0.4, 0.7};
constexpr Phase FADE{2, 4};
constexpr double RISE_HEIGHT = 60;
constexpr double SWELLING = 0.4;
constexpr Color FLASH = 0xFFFFFF;

} // namespace

void BuildingCollectPopup::construct() {
    Sprite::construct();
    _content = addChild(createWithSymbol("BuildingCollectPopup"));
    _content->child<TextField>("txtQuantity")->setText("x" + _data["quantity"].toText());
    setTouchable(false);
    setCacheAsBitmap(true);
    pose(0);
    _content->child<RemoteImage>("picture")->load(_imageLoader, _data["image_full"].toText(),
                                                  callback(this, &BuildingCollectPopup::play));
}

void BuildingCollectPopup::play() {
    _startTime = Clock::current().now();
    _timeline.start(callback(this, &BuildingCollectPopup::onFrame));
}

void BuildingCollectPopup::onFrame() {
    const double seconds = (Clock::current().now() - _startTime) / 1000;
    if (seconds < FADE.to)
        pose(seconds);
    else
        kill();
}

void BuildingCollectPopup::pose(double seconds) {
    setPosition(_start.x, _start.y - RISE_HEIGHT * ease::circOut(RISE.at(seconds)));
    // Opacity reaches 1 at 0.4 s, holds until 2 s and then falls: at 3 s it is 1 - 0.5 = 0.5.
    setAlpha(APPEAR.at(seconds) - FADE.at(seconds));
    setTint(Tint{FLASH, 1 - RISE.at(seconds)});
    // The scale stays 1 until 0.1 s, peaks at 1.4 at 0.4 s and is back to 1 from 0.7 s on, when
    // both eases are at 1 and cancel.
    _content->setScale(1 + SWELLING * (ease::circOut(SWELL.at(seconds)) - ease::circIn(SHRINK.at(seconds))));
}

void BuildingCollectPopup::kill() {
    _timeline.stop();
    removeFromParent();
}

} // namespace corvane
