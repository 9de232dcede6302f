#pragma once

#include "framework/utils/LabelButton.h"

namespace corvane {
class MobileApplication;
}

namespace corvane::mobile {

/// A labelled button that knows its application. It leaves the frames of its art to subclasses.
class GenericButton : public LabelButton {
public:
    virtual void init(MobileApplication& game, std::string_view label = {}, Callback onClick = {});

protected:
    /// None before init().
    Ref<MobileApplication> game() const { return _game.lock(); }

private:
    Weak<MobileApplication> _game;
};

} // namespace corvane::mobile
