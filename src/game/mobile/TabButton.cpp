/*
 * Builds a labelled button from whichever parts its skin has, so each use of the label or a layer
 * checks that it exists. construct() finds the parts and must have run before init() sets the
 * callback, label and state. Changes of label, text size or dimensions all end in
 * resizeAndCenterText(), which fits the label anew to the first layer.
 */
#include "game/mobile/TabButton.h"

#include "framework/utils/ManipulateTextField.h"
#include "platform/display/TextField.h"

namespace corvane {

namespace {
constexpr double LABEL_MARGIN = 3;
constexpr double INACTIVE_ALPHA = 0.5;
} // namespace

Ref<TabButton> TabButton::make(std::string_view skin, const Rect& box, std::string_view label, Callback onClick,
                               double textSize) {
    auto button = createWithSymbol<TabButton>(skin);
    // Set before init(), whose setLabel() already fits the text with this size.
    button->_textSize = textSize;
    button->init(std::move(onClick), label);
    button->setDimensions(box.width, box.height);
    button->setPosition(box.topLeft());
    return button;
}

Ref<TabButton> TabButton::fromArt(Sprite& owner, std::string_view name, const Size& size, std::string_view label,
                                  Callback onClick) {
    auto button = owner.child<TabButton>(name);
    button->init(std::move(onClick), label);
    button->setDimensions(size.width, size.height);
    button->setTextSize(size.textSize);
    return button;
}

void TabButton::construct() {
    Sprite::construct();
    _txtLabel = optionalChild<TextField>("txtLabel");
    _bg = optionalChild("bg");
    _selectState = optionalChild("selectState");
    _deselectState = optionalChild("deselectState");
    if (_txtLabel)
        _txtLabel->setAutoSize(TextField::AutoSize::Center);
    setMouseChildren(false);
    addEventListener(PointerEvent::CLICK, this, &TabButton::mouseClicked);
}

void TabButton::init(Callback onClick, std::string_view label, bool active) {
    // An empty callback leaves in place one that setCallBack() gave earlier.
    if (onClick)
        setCallBack(std::move(onClick));
    setLabel(label);
    setActive(active);
    setSelected(true);
}

std::string TabButton::label() const {
    return _txtLabel ? _txtLabel->text() : "";
}

void TabButton::setLabel(std::string_view label) {
    if (_txtLabel)
        _txtLabel->setText(label);
    resizeAndCenterText();
}

void TabButton::setTextSize(double size) {
    _textSize = size;
    if (_txtLabel)
        _txtLabel->setFontSize(size);
    resizeAndCenterText();
}

void TabButton::setDimensions(double width, double height) {
    // The layers are sized rather than the button itself, whose scale would stretch the label too.
    for (const auto& layer : layers())
        layer->setSize(width, height);
    resizeAndCenterText();
}

void TabButton::setActive(bool active) {
    _active = active;
    setButtonMode(active);
    setAlpha(active ? 1 : INACTIVE_ALPHA);
}

void TabButton::setSelected(bool selected) {
    _selected = selected;
    updateSelectedTextColor();
    if (_selectState)
        _selectState->setVisible(selected);
    if (_deselectState)
        _deselectState->setVisible(!selected);
}

std::vector<Ref<Sprite>> TabButton::layers() const {
    // The order matters: resizeAndCenterText() measures the first that exists, so `bg` comes
    // before the two state layers.
    std::vector<Ref<Sprite>> layers{_bg, _deselectState, _selectState};
    std::erase(layers, nullptr);
    return layers;
}

void TabButton::resizeAndCenterText() {
    const auto all = layers();
    if (!_txtLabel || all.empty())
        return;
    const Rect box = all.front()->bounds();
    // A box 100 wide leaves 100 - 2 * 3 = 94 for the text. The fit starts from _textSize and not
    // from the current size, so a label that was shrunk can grow again when the text gets shorter
    // or the box wider.
    ManipulateTextField::resizeMaxText(*_txtLabel, box.width - 2 * LABEL_MARGIN, _textSize);
    // Placed after the fit, which changes the label's size: a label 60 wide in a box of 100 goes
    // to x = 20.
    _txtLabel->setPosition((box.width - _txtLabel->width()) / 2, (box.height - _txtLabel->height()) / 2);
}

void TabButton::updateSelectedTextColor() {
    if (_txtLabel)
        _txtLabel->setTextColor(_selected ? SELECTED_TEXT_COLOR : DESELECTED_TEXT_COLOR);
}

void TabButton::mouseClicked() {
    if (!_active)
        return;
    setSelected(true);
    _clickFunction();
}

} // namespace corvane
