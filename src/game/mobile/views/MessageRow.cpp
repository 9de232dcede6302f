/*
 * Builds the common parts of a list row and fits them to each other. The message field sets the
 * measure for the rest: its right edge limits the heading, and its bottom edge gives the height of
 * the background.
 */
#include "game/mobile/views/MessageRow.h"

#include "game/mobile/events/CorvaneAppEvents.h"
#include "game/mobile/views/CVMiniPortraitDisplay.h"
#include "game/mobile/views/RowBackground.h"
#include "game/shared/AbridgedText.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr double BOTTOM_MARGIN = 18;
constexpr double MAX_NOTE_SHARE = 0.5;

} // namespace

void MessageRow::construct() {
    Sprite::construct();
    loadSymbol("MessageRow");
    txtName = child<TextField>("txtName");
    txtDate = child<TextField>("txtDate");
    txtMessage = child<TextField>("txtMessage");
    setCacheAsBitmap(true);
}

void MessageRow::setHeading(std::string_view name, std::string_view note, double gap, double reserved) {
    // If the message ends at 400 and the name starts at 80, the room is 320. The note is cut
    // first, to 160 at most; if it takes 100, a gap of 10 leaves 210 for the name.
    const double room = txtMessage->bounds().right() - reserved - txtName->x();
    setAbridgedText(*txtDate, note, MAX_NOTE_SHARE * room);
    setAbridgedText(*txtName, name, room - gap - txtDate->width());
    txtDate->setX(txtName->bounds().right() + gap);
}

void MessageRow::addBackground(int index) {
    // A message that ends at 50 would need 68, so the minimum of 81 applies; one that ends at 90
    // gives 108.
    bg = addRowBackground(*this, index, std::max(txtMessage->bounds().bottom() + BOTTOM_MARGIN, MIN_HEIGHT));
}

Ref<CVMiniPortraitDisplay> MessageRow::addPortrait(const Ref<ImageLoader>& loader, const Value& player) {
    auto portrait = addChild(create<CVMiniPortraitDisplay>(loader, player), "portrait");
    portrait->addEventListener(CorvaneAppEvents::EVENT_LOAD_PROFILE, this, &MessageRow::avatarClicked);
    return portrait;
}

// Raises the portrait's event again from the row, so a listener needs to know only the row.
void MessageRow::avatarClicked() {
    dispatchEvent(CorvaneAppEvents::EVENT_LOAD_PROFILE);
}

} // namespace corvane
