#pragma once

#include "platform/display/MovieClip.h"

namespace corvane {

/// Makes a button of any art: `child<TapButton>("btnClose")->init(callback(this, &ViewModalMessage::hideMe))`.
/// It ignores clicks until init() or setActive() has run.
class TapButton : public MovieClip {
public:
    /// Without a callback the present one stays.
    void init(Callback onClick = {}, bool isActive = true);
    void setCallBack(Callback onClick) { _onClick = std::move(onClick); }

    bool active() const { return _active; }
    /// An inactive button is half transparent. It still takes the touch, and ignores it.
    void setActive(bool active = true);

protected:
    void construct() override;
    virtual void mouseClicked();

private:
    Callback _onClick;
    bool _active = false;
};

} // namespace corvane
