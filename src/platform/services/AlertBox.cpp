/*
 * Builds an alert from its art, fits it to the text and reports the chosen button. The card is
 * filled before it is centred, because its size depends on the text and buttons. A tap and the
 * Back key both end in choose(), which drops the box's listeners on the stage and calls onClose.
 */
#include "platform/services/AlertBox.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <limits>

namespace corvane {
namespace {

constexpr Tint PRESSED{0x000000, 0.3};

} // namespace

void AlertBox::construct() {
    _backdrop = addChild(createWithSymbol("AlertBackdrop"));
    _card = addChild(createWithSymbol("AlertCard"));
    fillCard();
    centre();

    // A release still passes, so that a drag which the alert has interrupted comes to its end.
    addEventListener(PointerEvent::PRESS, this, &AlertBox::keepFromStage);
    addEventListener(PointerEvent::CLICK, this, &AlertBox::keepFromStage);
    // The highest priority, so that onKey() can stop a key before the stage's other listeners get
    // it.
    Stage::current().addEventListener(KeyboardEvent::BEFORE_KEY_DOWN, this, &AlertBox::onKey,
                                      std::numeric_limits<int>::max());
    Stage::current().addEventListener(Stage::RESIZE, this, &AlertBox::centre);
}

// The art is drawn for one line of text: the buttons move down, and the panel grows, by what the further lines take.
void AlertBox::fillCard() {
    _card->child<TextField>("txtTitle")->setText(_alert.title);
    const auto txtText = _card->child<TextField>("txtText");
    txtText->setAutoSize(TextField::AutoSize::Left);
    const double oneLine = txtText->height();
    txtText->setText(_alert.text);
    const double furtherLines = txtText->height() - oneLine;

    const auto buttonArea = _card->child("buttonArea");
    // Measured before the buttons go in. If the text grows from 20 to 60 and the row from 30 to
    // 50, the button area moves down by 40 and the panel grows by 40 + 50 - 30 = 60.
    const double oneRow = buttonArea->height();
    buttonArea->addChild(makeButtons());
    buttonArea->setY(buttonArea->y() + furtherLines);

    const auto panel = _card->child("panel");
    panel->setHeight(panel->height() + furtherLines + buttonArea->height() - oneRow);
}

Ref<Sprite> AlertBox::makeButtons() {
    // Two labels use AlertButtons2, with btnAlert1 for index 0 and btnAlert2 for index 1.
    auto buttons = createWithSymbol("AlertButtons" + std::to_string(_alert.buttons.size()));
    for (int index = 0; index < std::ssize(_alert.buttons); ++index)
        wire(*buttons->child("btnAlert" + std::to_string(index + 1)), index);
    return buttons;
}

void AlertBox::wire(Sprite& button, int index) {
    const auto shade = [](Sprite& shaded, std::optional<Tint> tint) { shaded.setTint(tint); };
    button.child<TextField>("txtLabel")->setText(_alert.buttons[index]);
    button.setMouseChildren(false);
    button.setButtonMode(true);
    button.addEventListener(PointerEvent::PRESS, callback(&button, shade, std::optional(PRESSED)));
    button.addEventListener(PointerEvent::OUT, callback(&button, shade, std::optional<Tint>()));
    button.addEventListener(PointerEvent::CLICK, callback(this, &AlertBox::choose, index));
}

void AlertBox::centre() {
    const Rect area = Stage::current().stageRect();
    _backdrop->setPosition(area.topLeft());
    _backdrop->setSize(area.width, area.height);
    // The card's origin need not be its middle: with the stage's centre at 400 and the card's own
    // at 150, it goes to 250.
    _card->setPosition(area.center() - _card->localBounds().center());
}

void AlertBox::onKey(KeyboardEvent& event) {
    event.stopImmediately();
    event.preventDefault();
    const bool isBack = event.key == Key::Back || event.key == Key::Escape;
    if (isBack && _alert.buttons.size() > 1)
        choose(_alert.backButton);
}

void AlertBox::choose(int button) {
    // Only once: whoever still holds this box must not close the next one through it.
    Stage::current().removeEventListeners(this);
    // Moved out first, so that the callback stays alive while it runs, even if it lets go of this
    // box.
    std::exchange(_alert.onClose, {})(button);
}

} // namespace corvane
