/*
 * Lays out one event row from top to bottom, each part placed by the measured end of the one
 * above. The delete button removes nothing itself: it dispatches EVENT_DELETED, and eventID tells
 * a listener which event is meant.
 */
#include "game/mobile/views/events/CorvaneEventDisplayObject.h"

#include "framework/mobile/ui/TapButton.h"
#include "game/mobile/views/RowBackground.h"
#include "game/shared/AbridgedText.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double TIME_GAP = 5;
constexpr double BOTTOM_MARGIN = 20;

} // namespace

void CorvaneEventDisplayObject::construct() {
    Sprite::construct();
    loadSymbol("CorvaneEventDisplayObject");
    child<TapButton>("btnDelete")->init(callback(this, &CorvaneEventDisplayObject::onDelete));
}

void CorvaneEventDisplayObject::init(const Value& event, int index) {
    const auto txtMessage = child<TextField>("txtMessage");
    const auto txtTime = child<TextField>("txtTime");
    eventID = event["id"].toInt32();
    txtMessage->setText(event["message"].toText());
    setAbridgedText(*txtTime, event["time"].toText(), txtMessage->width());
    // This must follow setText, as the message's bounds depend on its text.
    txtTime->setY(txtMessage->bounds().bottom() + TIME_GAP);
    addRowBackground(*this, index, txtTime->bounds().bottom() + BOTTOM_MARGIN);
}

} // namespace corvane
