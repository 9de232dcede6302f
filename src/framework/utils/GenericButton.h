#pragma once

#include "framework/utils/LabelButton.h"

namespace corvane {

/// A labelled button whose art has up to three frames: 1 up, 2 over and 3 down.
class GenericButton : public LabelButton {
public:
    explicit GenericButton(std::string label = {}, Callback onClick = {})
        : _firstLabel(std::move(label)), _firstOnClick(std::move(onClick)) {}

    void init(std::string_view label = {}, Callback onClick = {}) { setAction(label, std::move(onClick)); }
    /// Stops listening and leaves the parent.
    void kill();

protected:
    /// A subclass loads its art before it calls this.
    void construct() override;

    virtual void onMouseOver();
    virtual void onMouseDown();
    virtual void onMouseUp();
    virtual void onMouseOut();

private:
    std::string _firstLabel;
    Callback _firstOnClick;
};

} // namespace corvane
