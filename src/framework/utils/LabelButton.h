#pragma once

#include "platform/display/MovieClip.h"

namespace corvane {

class TextField;

/// What the two generic buttons share: a click callback, an active state and the art's optional field `txtButton`.
class LabelButton : public MovieClip {
public:
    bool active() const { return mouseEnabled(); }
    /// An inactive button is faint and takes no touches.
    void setActive(bool active);

    /// None when the art has no label.
    Ref<TextField> txtButton();

protected:
    void construct() override;
    void setAction(std::string_view label, Callback onClick);
    virtual void onMouseClick() { _onClick(); }

private:
    Callback _onClick;
};

} // namespace corvane
