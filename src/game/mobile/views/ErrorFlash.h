#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class TextField;

/// A short error on a dark box. It blinks twice, takes no touches, and removes itself after 2.6 seconds.
class ErrorFlash : public Sprite {
public:
    /// A text that would reach further right than `room` is wrapped.
    ErrorFlash(std::string text, Color textColor, double room)
        : _text(std::move(text)), _textColor(textColor), _room(room) {}

protected:
    void construct() override;

private:
    void fitIntoRoom(TextField& field) const;
    void blink();

    std::string _text;
    Color _textColor;
    double _room;
};

} // namespace corvane
