/*
 * Builds a list row from a player's record on top of the mail row, whose readMail() gets the same
 * record for both arguments. The category decides how rows differ: a gang row leaves heading room
 * for buttons, and some lists hide the remove button. A tap on that button only dispatches
 * EVENT_DELETE, so the removal itself is up to the listener.
 */
#include "game/mobile/views/users/UserListingDisplayObject.h"

#include "framework/mobile/ui/TapButton.h"
#include "game/shared/AbridgedText.h"
#include "platform/display/Artwork.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double MESSAGE_WIDTH = 320;
constexpr double MAX_MESSAGE_HEIGHT = 76;
constexpr double LEVEL_GAP = 15;
/// A gang's rows may get buttons that reach this far into the heading's room.
constexpr double ROLE_BUTTON_ROOM = 42;
constexpr Point REMOVE_BUTTON_CENTRE{449, 25};

} // namespace

void UserListingDisplayObject::init(std::string_view /*sessionID*/, const Value& record, const Ref<ImageLoader>& loader,
                                    int index) {
    imageLoader = loader;
    readMail(record, record);
    message = record["comment"].toText();
    category = record["category"].toText();

    txtMessage->setWidth(MESSAGE_WIDTH);
    // `message` keeps the whole comment, and only the field gets the shortened one.
    setAbridgedText(*txtMessage, message, MESSAGE_WIDTH, MAX_MESSAGE_HEIGHT);
    setHeading(playerName, "Level " + record["level"].toText(), LEVEL_GAP, category == "gang" ? ROLE_BUTTON_ROOM : 0);
    addBackground(index);
    if (!gangMail)
        createAvatar(record);

    btnRemove = addChild(createWithSymbol<TapButton>("CloseButton"), "btnRemove");
    // Half the size is taken off the centre to get the corner: a button of 40 by 40 would go to
    // (429, 5).
    btnRemove->setPosition(REMOVE_BUTTON_CENTRE - Point{btnRemove->width() / 2, btnRemove->height() / 2});
    btnRemove->init(callback(this, &UserListingDisplayObject::onRemove));
    // btnRemove exists in every row, even where it is hidden. A category not named here shows it.
    btnRemove->setVisible(category != "search" && category != "online" && category != "gang");
}

void UserListingDisplayObject::addShadow(double height) {
    const auto shadow = addChild(createWithSymbol<Artwork>("RowShadow"));
    shadow->setHeight(height);
    shadow->setY(bg->height());
}

} // namespace corvane
