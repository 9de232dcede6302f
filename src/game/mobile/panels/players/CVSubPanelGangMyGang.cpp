/*
 * Shows the player's gang with its figures, members and buttons, and sends the actions taken on
 * it. Replies that change the gang carry its new record, so they go through onGangReply() and
 * displayGang() just like the first load. Since the player can change gangs while a call is under
 * way, _gangAskedFor remembers which gang was requested and is compared with the user's present
 * one. removeItems() clears the whole screen before each rebuild.
 */
#include "game/mobile/panels/players/CVSubPanelGangMyGang.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "framework/utils/Utils.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/GangRoster.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/users/UserListingDisplayObject.h"
#include "game/shared/FittedText.h"
#include "game/shared/Replies.h"
#include "game/shared/Texts.h"

namespace corvane {
namespace {

constexpr Rect QUIT_BUTTON{248, 139, 210, 60};
constexpr double QUIT_LABEL_SIZE = 26;
constexpr double SPACE_BELOW_BUTTON = 10;
constexpr double SPACE_BELOW_NOTICE = 20;

constexpr double NAME_WIDTH = 384;
constexpr double FIGURE_WIDTH = 94;
constexpr double CASH_WIDTH = 164;

void fill(Sprite& title, std::string_view fieldName, std::string_view text, double maxWidth) {
    const auto field = title.child<TextField>(fieldName);
    setFittedText(field, text, maxWidth, field->fontSize());
}

} // namespace

void CVSubPanelGangMyGang::construct() {
    constructAs({.panelName = "MY GANG", .loadingText = "Getting gang...", .category = "gang"});
    addChild(_gangTitleHolder, "gangTitleHolder");
    _btnQuit = addChild(TabButton::make("RedButton", QUIT_BUTTON, "LEAVE GANG", {}, QUIT_LABEL_SIZE), "btnQuit");
    // The button stays hidden until offerWayOut() has given it a label and an action.
    _btnQuit->setVisible(false);
}

// The page is ignored, as a gang arrives whole. The id is noted before the call so that the reply
// can be checked against it; without a user it is 0, the same as having no gang.
void CVSubPanelGangMyGang::getUsers(int /*page*/) {
    _gangAskedFor = user ? toInt32(user->gangID) : 0;
    fetch("Mobile.gangInfo", _gangAskedFor);
}

// Leaving or deleting a gang ends with none to show, while the other gang replies bring a record.
// The check for a changed gang comes after the base has handled "updateUser", so it compares the
// fresh user.
void CVSubPanelGangMyGang::amfUpdate(const AMFLoaderEvent& reply) {
    const std::string& name = reply.methodCalled;
    if (name == "gangInfo" || name == "gangPromote" || name == "gangDemote" || name == "gangPass" || name == "gangKick")
        onGangReply(reply, true);
    else if (name == "gangQuit" || name == "gangDestroy")
        onGangReply(reply, false);
    else
        CVSubPanelUsersGeneric::amfUpdate(reply);
    // A fresh record may name another gang, as after a way out whose reply was lost: it alone says so.
    if (name == "updateUser" && toInt32(user->gangID) != _gangAskedFor)
        getUsers(1);
}

// Decides whether a gang reply still concerns this player before it touches the screen. If gang 5
// was asked for and the user is now in gang 7, the reply is dropped and 7 is requested. getUsers()
// moves _gangAskedFor to 7, so the next reply passes that check unless the gang changes again.
void CVSubPanelGangMyGang::onGangReply(const AMFLoaderEvent& reply, bool bringsGang) {
    const int gangID = toInt32(user->gangID);
    const bool isInfo = reply.methodCalled == "gangInfo";
    // The player has joined or lost a gang since we last heard of them, so this reply is about the wrong one.
    if (isInfo && gangID != _gangAskedFor)
        return getUsers(1);
    // The gang profile asks the same for any gang, and its answer reaches us as well. Without a gang, any shows none.
    if (isInfo && gangID != 0 && isAboutAnother(reply.params["gang"], "id", gangID))
        return;

    hideLoading();
    if (const auto error = allErrorsOf(reply))
        return showError(*error);
    // An empty Value is not a record, so displayGang() shows the notice that the player has no
    // gang.
    displayGang(bringsGang && gangID != 0 ? reply.params["gang"] : Value());
    // "gangInfo" is left out because it is a plain load, not the answer to something the player
    // did.
    if (!isInfo && reply.params["msg"].truthy())
        showMessage(reply.params["msg"].toText());
    CVSubPanelUsersGeneric::amfUpdate(reply);
}

// The base calls this on hiding too, so the title, the notice and the button go along with the
// rows.
void CVSubPanelGangMyGang::removeItems() {
    CVSubPanelUsersGeneric::removeItems();
    removeNoListings();
    _gangTitleHolder->removeAllChildren();
    _btnQuit->setVisible(false);
}

void CVSubPanelGangMyGang::displayGang(const Value& gang) {
    removeItems();
    // removeItems() has just set lastY to TOP_MARGIN; this panel starts from 0 instead.
    lastY = 0;
    if (!gang.isRecord()) {
        showNoListings("You are not\ncurrently in a gang");
        // The notice sits in the title holder, and lastY goes 20 below it: a bottom edge at 150
        // gives 170.
        lastY = _gangTitleHolder->addChild(noListings)->bounds().bottom() + SPACE_BELOW_NOTICE;
        return;
    }
    const GangRoster roster(gang);
    addTitle(gang, roster.count());
    offerWayOut(roster.count());
    // The members start under the button, whose place is fixed: 139 + 60 + 10 = 209.
    lastY = QUIT_BUTTON.bottom() + SPACE_BELOW_BUTTON;
    addMembers(roster);
    finishLayout();
}

void CVSubPanelGangMyGang::addTitle(const Value& gang, int memberCount) {
    Sprite& title = *_gangTitleHolder->addChild(createWithSymbol("GangTitle"), "gangTitle");
    title.setCacheAsBitmap(true);
    fill(title, "txtName", gang["name"].toText(), NAME_WIDTH);
    fill(title, "txtMembers", Utils::formatCommas(memberCount), FIGURE_WIDTH);
    fill(title, "txtRespect", Utils::formatCommas(gang["respect"]), FIGURE_WIDTH);
    fill(title, "txtDiamonds", Utils::formatCommas(gang["diamonds"]), FIGURE_WIDTH);
    fill(title, "txtCash", cashText(gang["cash"]), CASH_WIDTH);
}

// Offers deletion just to an officer who is the sole member. An officer in a gang of two gets
// LEAVE GANG, and so does a member without that role. The action is wrapped in confirm(), so the
// request waits for the player's consent.
void CVSubPanelGangMyGang::offerWayOut(int memberCount) {
    const auto offer = [this](const char* label, const char* question, const char* loadingText, const char* method) {
        const Callback act = callback(this, &CVSubPanelGangMyGang::actOnGang, loadingText, method);
        _btnQuit->init(callback(this, &CVSubPanelGangMyGang::confirm, question, act), label);
    };
    if (memberCount > 1 || !user->isOfficer)
        offer("LEAVE GANG", "Are you sure you want to leave this gang?", "Leaving gang...", "Mobile.gangQuit");
    else
        offer("DELETE GANG", "Are you sure you want to get rid of this gang?", "Getting rid of gang...",
              "Mobile.gangDestroy");
    _btnQuit->setVisible(true);
}

// The two titles must be set before the rows are made, because addPlayer() writes "Member" into a
// record that has no comment.
void CVSubPanelGangMyGang::addMembers(const GangRoster& roster) {
    roster.president.set("comment", "President");
    roster.vicePresident.set("comment", "Vice President");
    for (const Value& member : roster.byRankAndName()) {
        const auto row = appendPlayer(member);
        // These rows are stacked without the base's overlap: one of height 80 at 209 puts the next
        // at 289.
        row->setPosition(lastX, lastY);
        lastY += row->height();
    }
}

// Role buttons appear when the user is the president, and are left off the president's own row.
Ref<UserListingDisplayObject> CVSubPanelGangMyGang::addPlayer(const Value& playerData, int index) {
    if (!playerData["comment"].truthy())
        playerData.set("comment", "Member");
    auto row = CVSubPanelUsersGeneric::addPlayer(playerData, index);
    if (user->rank == GangRoster::PRESIDENT_RANK && !playerData["id"].looselyEquals(user->id))
        addRoleButtons(*row, playerData);
    return row;
}

// A larger rank number means a lower standing. A member ranked below the vice president can just
// be promoted; otherwise the row offers to take over the gang or be demoted. Giving the gang away
// asks for confirmation first, while promoting and demoting are sent at once.
void CVSubPanelGangMyGang::addRoleButtons(UserListingDisplayObject& row, const Value& member) {
    const auto action = [&](const std::string& verb, const char* method) -> Callback {
        return callback(this, &CVSubPanelGangMyGang::actOnMember, verb + row.playerName + "...", method, member["id"]);
    };
    if (member["rank"].toNumber() > GangRoster::VICE_PRESIDENT_RANK)
        return row.addCustomButton1("PROMOTE", action("Promoting ", "Mobile.gangPromote"));
    const std::string question = "Are you sure you want to give your gang to " + row.playerName;
    row.addCustomButton1("GIVE GANG", callback(this, &CVSubPanelGangMyGang::confirm, question,
                                               action("Giving gang to ", "Mobile.gangPass")));
    row.addCustomButton2("DEMOTE", action("Demoting ", "Mobile.gangDemote"), false);
}

void CVSubPanelGangMyGang::confirm(const std::string& question, const Callback& onConfirm) {
    showConfirmation(question, CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE, onConfirm);
}

// No gang id is sent, just the session id. The member actions below add the member's id to it.
void CVSubPanelGangMyGang::actOnGang(std::string_view loadingText, std::string_view method) {
    callWithLoading(loadingText, method, sessionID());
}

void CVSubPanelGangMyGang::actOnMember(const std::string& loadingText, std::string_view method, const Value& memberID) {
    callWithLoading(loadingText, method, sessionID(), memberID);
}

} // namespace corvane
