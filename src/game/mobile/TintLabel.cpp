/*
 * Colours the box and sets its word, which is shrunk to fit if need be. init() does both, and
 * setColor() can change the box alone later.
 */
#include "game/mobile/TintLabel.h"

#include "framework/utils/ManipulateTextField.h"
#include "platform/display/TextField.h"

namespace corvane {

namespace {
constexpr double LABEL_ALPHA = 0.6;
constexpr double LABEL_WIDTH = 112;
constexpr double LABEL_SIZE = 18;
} // namespace

void TintLabel::init(std::string_view label, Color color, Color textColor) {
    setColor(color);
    const auto txtLabel = child<TextField>("txtLabel");
    txtLabel->setAutoSize(TextField::AutoSize::Center);
    txtLabel->setTextColor(textColor);
    txtLabel->setText(label);
    txtLabel->setAlpha(LABEL_ALPHA);
    // Comes after setText(), since the fit depends on the words.
    ManipulateTextField::resizeMaxText(*txtLabel, LABEL_WIDTH, LABEL_SIZE);
}

void TintLabel::setColor(Color color) {
    child("tintArea")->setTint(Tint{color});
}

} // namespace corvane
