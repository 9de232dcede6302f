/*
 * Builds the row of one gang invitation and turns taps on its two buttons into events. init()
 * stores the record, creates the buttons and writes the gang's name and the invitation's age. A
 * listener can then read gangId() and inviteId() from the row.
 */
#include "game/mobile/views/players/GangInvitationObject.h"

#include "framework/utils/Utils.h"
#include "game/mobile/TabButton.h"
#include "game/shared/FittedText.h"

namespace corvane {
namespace {

constexpr Rect ACCEPT_BUTTON{337, 11, 130, 52};
constexpr Rect REJECT_BUTTON{337, 61, 130, 52};
constexpr double NAME_WIDTH = 311;
constexpr double NAME_SIZE = 24;
constexpr double TIME_WIDTH = 314;
constexpr double TIME_SIZE = 16;

} // namespace

void GangInvitationObject::construct() {
    Sprite::construct();
    loadSymbol("GangInvitationObject");
    setCacheAsBitmap(true);
}

void GangInvitationObject::init(const Value& gangData, double lastUpdated) {
    _gangData = gangData;
    createButtons();
    // Both times are in seconds: with lastUpdated 10000 and a time of 6400, the age shown is that
    // of 3600 seconds.
    const std::string age = Utils::formatSeconds(lastUpdated - gangData["time"].toNumber(), 1);
    setFittedText(child<TextField>("txtName"), gangData["name"].toText(), NAME_WIDTH, NAME_SIZE);
    setFittedText(child<TextField>("txtTime"), age + " ago", TIME_WIDTH, TIME_SIZE);
}

void GangInvitationObject::createButtons() {
    // The handlers are virtual, so a subclass that overrides one gets the tap without making a
    // button of its own.
    const Callback accept = callback(this, &GangInvitationObject::btnAcceptClicked);
    const Callback reject = callback(this, &GangInvitationObject::btnRejectClicked);
    btnAccept = addChild(TabButton::make("BlueButton", ACCEPT_BUTTON, "ACCEPT", accept), "btnAccept");
    btnReject = addChild(TabButton::make("RedButton", REJECT_BUTTON, "REJECT", reject), "btnReject");
}

} // namespace corvane
