#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Timer.h"

namespace corvane {

class Bitmap;

/// An invisible tap area that tells a tap from a drag: a press that travels more than 20 units on either axis is no
/// tap, and neither is one in the 300 ms after its release.
class TapSprite : public Sprite {
public:
    TapSprite(double width, double height, double x = 0, double y = 0, Callback callback = {},
              double clickFeedback = 0);

    void setActive(bool active);
    void setCallBack(Callback callback) { _callback = std::move(callback); }
    /// Resizes the area instead of scaling it.
    void setSize(double width, double height);
    /// The area draws nothing, so neither of these shows.
    void setColor(Color /*color*/, double /*alpha*/ = 1) {}
    void setClickFeedback(double alpha) { _feedback->setAlpha(alpha); }

protected:
    void construct() override;

    virtual void onTouchBegin(const PointerEvent& event);
    virtual void onTouchMove(const PointerEvent& event);
    virtual void onTouchEnd();
    virtual void onTap();
    virtual void resetTap();

private:
    static constexpr double DEAD_ZONE = 20;
    static constexpr double REARM_DELAY = 300;

    Callback _callback;
    const Ref<Sprite> _feedback = create<Sprite>();
    const Ref<Bitmap> _clickArea;
    const Point _firstPosition;
    Timer _tapTimer{REARM_DELAY, 1};
    Point _touchPoint;
    bool _active = true;
    bool _travelling = false; ///< The press under way has left the dead zone.
    bool _dontTap = false;
};

} // namespace corvane
