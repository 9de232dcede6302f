#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class TabButton;
class TextField;

/// The outline of a short text input with a count of the characters left. No screen has one: the shout form counts for
/// itself.
class CorvaneSmallTextInput : public Sprite {
public:
    void init(int maxChars);
    void updateCharsLeft();

    Ref<TextField> txtMessage;
    Ref<TextField> txtCharsLeft;
    Ref<TabButton> btnSubmit;
    int maxChars = 0;
};

} // namespace corvane
