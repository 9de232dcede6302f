/*
 * Tells taps from drags with two flags and a timer. A press starts listening on the stage, a move
 * out of the dead zone sets both flags, and the release stops listening and starts the timer.
 * Until that timer calls resetTap(), a click after a drag is ignored.
 */
#include "framework/mobile/ui/TapSprite.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace corvane {

TapSprite::TapSprite(double width, double height, double x, double y, Callback callback, double clickFeedback)
    : _callback(std::move(callback)),
      _clickArea(create<Bitmap>(BitmapData::transparent(width, height))), _firstPosition{x, y} {
    setClickFeedback(clickFeedback);
}

void TapSprite::construct() {
    Sprite::construct();
    addChild(_feedback);
    addChild(_clickArea);
    setPosition(_firstPosition);
    // With the children out of the way, the sprite itself is the target of press and click.
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(PointerEvent::PRESS, this, &TapSprite::onTouchBegin);
    addEventListener(PointerEvent::CLICK, this, &TapSprite::onTap);
}

void TapSprite::setActive(bool active) {
    _active = active;
    setButtonMode(active);
}

void TapSprite::setSize(double width, double height) {
    _clickArea->setBitmapData(BitmapData::transparent(width, height));
}

// The release is heard on the stage, so that a press which slips off the area ends too.
void TapSprite::onTouchBegin(const PointerEvent& event) {
    // _dontTap is left as it is: a press soon after a drag stays barred until the timer ends.
    _touchPoint = event.position;
    _travelling = false;
    Stage::current().addEventListener(PointerEvent::MOVE, this, &TapSprite::onTouchMove);
    Stage::current().addEventListener(PointerEvent::RELEASE, this, &TapSprite::onTouchEnd);
}

void TapSprite::onTouchMove(const PointerEvent& event) {
    // Measured from the press, not from the last move, so slow drags count too. An offset of 15 by
    // 15 is still a tap, 25 by 0 is not. Coming back does not undo it, as nothing here clears the
    // flags.
    const Point offset = event.position - _touchPoint;
    if (std::abs(offset.x) > DEAD_ZONE || std::abs(offset.y) > DEAD_ZONE)
        _travelling = _dontTap = true;
}

void TapSprite::onTouchEnd() {
    // Cleared before the timer starts, so that resetTap() sees it set only by a later drag.
    _travelling = false;
    Stage::current().removeEventListener(PointerEvent::MOVE, this, &TapSprite::onTouchMove);
    Stage::current().removeEventListener(PointerEvent::RELEASE, this, &TapSprite::onTouchEnd);
    _tapTimer.start(callback(this, &TapSprite::resetTap));
}

void TapSprite::resetTap() {
    // The wait after one release can end in the middle of the next drag.
    _dontTap = _travelling;
}

// An inactive sprite still follows presses and drags; just the callback is held back.
void TapSprite::onTap() {
    if (_active && !_dontTap)
        _callback();
}

} // namespace corvane
