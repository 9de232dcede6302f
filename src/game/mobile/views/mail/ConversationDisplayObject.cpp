/*
 * Shows one mail conversation as a row with the other player's picture, the last message, its age
 * and the number of unread mails. construct builds the parts that do not depend on the data, and
 * init then fills them from a record. The picture gets its own tap area once it has loaded, and
 * raise sends events out with the thread's id.
 */
#include "game/mobile/views/mail/ConversationDisplayObject.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/mobile/ui/TapButton.h"
#include "game/mobile/AlertLabel.h"
#include "game/mobile/views/RowBackground.h"
#include "game/shared/AbridgedText.h"
#include "game/shared/TapArea.h"
#include "platform/display/Artwork.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr Rect IMAGE_BOUNDS{15, 12, 57, 57};
constexpr Rect READ_AREA{9, 6, 462, 70};
constexpr Point DELETE_BUTTON{438, 40};
/// From the top right corner of the date.
constexpr Point BADGE_OFFSET{20, 10};
constexpr double BADGE_ROOM = 36;

constexpr std::string_view SENT_PREFIX = "You Sent: ";
constexpr Color SENT_PREFIX_COLOR = 0x888888;

} // namespace

void ConversationDisplayObject::construct() {
    loadSymbol("ConversationDisplayObject");
    MailRow::construct();
    createAvatar();
    createButtons();
}

void ConversationDisplayObject::init(const Value& record, const Ref<ImageLoader>& loader, int index) {
    imageLoader = loader;
    readMail(record, record["otherUser"]);
    // Has to be set before showLastMessage, which chooses the prefix by it.
    isSender = record["sender"].truthy();
    bg = addRowBackground(*this, index, MIN_HEIGHT);
    setHeading(playerName, age(), NOTE_GAP, BADGE_ROOM);
    showLastMessage();
    // Creates the badge and the border that setUnread changes, so it has to run first.
    addUnreadMarks();
    setUnread(record["unread"].toInt32());
    // Gang mail loads no picture, so a tap on its frame goes on opening the conversation.
    if (!gangMail)
        _avatar->load(loader, avatarURL, callback(this, &ConversationDisplayObject::avatarLoaded));
}

void ConversationDisplayObject::showLastMessage() {
    const std::string_view prefix = isSender ? SENT_PREFIX : "";
    setAbridgedText(*txtMessage, std::string(prefix) + message, txtMessage->width(), txtMessage->height());
    // The prefix has 10 characters, so 0 to 10 turns grey. Without a prefix the range is empty and
    // no text is recoloured.
    txtMessage->setTextColor(SENT_PREFIX_COLOR, 0, prefix.size());
}

void ConversationDisplayObject::addUnreadMarks() {
    _unreadBorder = addChild(createWithSymbol<Artwork>("MailBorderUnread"), "unreadBorder");
    _newMail = addChild(create<AlertLabel>(), "newMail");
    // A date whose right edge is at 400 and whose top is at 8 puts the badge at 420, 18.
    _newMail->setPosition(Point{txtDate->bounds().right(), txtDate->y()} + BADGE_OFFSET);
}

void ConversationDisplayObject::setUnread(int count) {
    _newMail->setText(count > 0 ? std::to_string(count) : "");
    _unreadBorder->setVisible(count > 0);
}

void ConversationDisplayObject::createAvatar() {
    _avatar = addChild(create<RemoteImage>(IMAGE_BOUNDS, RemoteImage::Fit::Stretch), "avatar");
}

// Until now a tap on the frame has opened the conversation, like any other.
void ConversationDisplayObject::avatarLoaded() {
    addChild(createTapArea(IMAGE_BOUNDS, callback(this, &ConversationDisplayObject::avatarClicked)), "portrait");
}

void ConversationDisplayObject::createButtons() {
    addChild(createTapArea(READ_AREA, callback(this, &ConversationDisplayObject::btnReadClicked)), "btnRead");
    // The button's position lies inside READ_AREA, so it is added after that tap area in order to
    // lie above it.
    const auto btnDelete = addChild(createWithSymbol<TapButton>("BtnDelete"), "btnDelete");
    btnDelete->setPosition(DELETE_BUTTON);
    btnDelete->init(callback(this, &ConversationDisplayObject::btnDeleteClicked));
}

void ConversationDisplayObject::raise(CorvaneMailEvent::Type type) {
    CorvaneMailEvent event(type);
    event.threadID = threadID;
    dispatchEvent(event);
}

} // namespace corvane
