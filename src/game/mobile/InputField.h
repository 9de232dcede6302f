#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class TextField;

/// The well behind an input field, nested in a form's art at any size:
///
///     <g id="txtNameBG" data-symbol="InputField" data-width="300" data-height="56"/>
///     txtName = InputField::fromArt(*this, "txtName");
class InputField : public Sprite {
public:
    /// The text field of that name in the owner's art, attached to the well whose name is the same with "BG".
    static Ref<TextField> fromArt(Sprite& owner, const std::string& fieldName);

    /// The well lights up while the field has the focus, and a touch on its rim gives the field the focus.
    void attach(const Ref<TextField>& field);

private:
    Ref<Sprite> addFocusRing();
    void focusField();

    Weak<TextField> _field;
};

} // namespace corvane
