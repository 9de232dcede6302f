/*
 * Shows one player's record with portrait, stats and a column of buttons, and turns those buttons
 * into server calls or moves to another view. Replies come back through onReply, which picks a
 * handler by the method's name. A record gets in through fill, either from a loaded profile or
 * from a form that hands it back, and fill also sets the id on which the buttons act. Hiding the
 * view clears what is drawn but keeps the record, the name and the id, because several actions
 * hide the view first and read them afterwards.
 */
#include "game/mobile/views/profile/ViewModalProfile.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/ViewCorvaneApp.h"
#include "game/mobile/views/mail/ViewModalMailForm.h"
#include "game/mobile/views/me/ViewModalItemSend.h"
#include "game/mobile/views/profile/CVUserBuff.h"
#include "game/mobile/views/profile/PlayerProfileStatus.h"
#include "game/mobile/views/profile/ProfileStats.h"
#include "game/mobile/views/profile/ViewModalCombatResolution.h"
#include "game/shared/FittedText.h"
#include "game/shared/Replies.h"

namespace corvane {
namespace {

constexpr Color ONLINE_COLOR = 0xFFFFFF;
constexpr Color OFFLINE_COLOR = 0x888888;
constexpr double NAME_WIDTH = 360;
constexpr double NAME_SIZE = 28;
constexpr Point STATS_POSITION{225, 75};

constexpr double BUTTON_X = 20;
constexpr TabButton::Size BUTTON_SIZE{200, 50, 24};

constexpr double BUFFS_X = 21;
constexpr double SPACE_ABOVE_BUFFS = 20;
// Distance from one buff tile to the next, both across and down.
constexpr double BUFF_PITCH = 68;
constexpr double BUFF_SCALE = 1.16;
constexpr int BUFFS_PER_ROW = 3;
/// As many as the frame holds.
constexpr int MAX_BUFFS = 12;

} // namespace

/// One of the lists on which the viewer can keep the player.
struct ViewModalProfile::Relation {
    // Sent to the server as the name of the list, and also put into the loading text.
    std::string category;
    // Key in the profile record that tells whether the player is on this list. updateButtons reads
    // it and onRelationChanged writes it.
    std::string profileKey;
    // The reply names differ for each list, although the request is Mobile.addUser or
    // Mobile.removeUser for all three. That is how onReply can tell which list an answer is about.
    std::string addReply;
    std::string removeReply;
    // Child names, which must match those given in createButtons, since updateButtons finds the
    // buttons by them.
    std::string addButton;
    std::string removeButton;
};

const ViewModalProfile::Relation ViewModalProfile::FRIEND{"friend",       "isFriend",     "addFriend",
                                                          "removeFriend", "btnAddFriend", "btnRemoveFriend"};
const ViewModalProfile::Relation ViewModalProfile::ENEMY{"enemy",       "isEnemy",     "addEnemy",
                                                         "removeEnemy", "btnAddEnemy", "btnRemoveEnemy"};
const ViewModalProfile::Relation ViewModalProfile::BLOCKED{"blocked",       "isBlocked", "addBlocked",
                                                           "removeBlocked", "btnBlock",  "btnUnblock"};

// The buttons must exist before the buffs are placed, because the buffs hang below btnSignOut. Its
// box starts at 382 and is 50 high, so it ends at 432 and the buffs start at 452. The buttons
// further down are hidden on one's own profile, the only one that shows buffs.
void ViewModalProfile::viewInitialized() {
    setUp("ViewModalProfile");
    _txtName = child<TextField>("txtName");
    _portrait = child<RemoteImage>("portrait");
    _portrait->setFit(RemoteImage::Fit::Stretch);
    _playerStatus = child<PlayerProfileStatus>("playerStatus");
    _statsGeneral = addChild(create<ProfileStatsGeneral>(), "statsGeneral");
    _statsGeneral->setPosition(STATS_POSITION);
    _statsUser = addChild(create<ProfileStatsUser>(), "statsUser");
    createButtons();
    addChild(_buffs, "buffs")->setPosition(BUFFS_X, child("btnSignOut")->bounds().bottom() + SPACE_ABOVE_BUFFS);
    // Must not depend on the view being shown: setProfile only sends the request, and it is the
    // reply that brings the view up.
    corvaneApp->amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &ViewModalProfile::onReply);
}

// Two buttons with the same y are never shown together.
void ViewModalProfile::createButtons() {
    // Binds a method together with its fixed arguments, so that one changeRelation can serve six
    // buttons. The relations go in as pointers to the static objects above.
    const auto to = [this](auto method, auto... params) -> Callback { return callback(this, method, params...); };
    const auto change = &ViewModalProfile::changeRelation;
    addButton("btnSurgeon", "CHANGE LOOK", "BlueButton", 278, to(&ViewModalProfile::changeLook));
    addButton("btnMail", "SEND MAIL", "BlueButton", 278, to(&ViewModalProfile::sendMail));
    addButton("btnCash", "SEND CASH", "BlueButton", 330, to(&ViewModalProfile::sendCash));
    addButton("btnSignOut", "SIGN OUT", "RedButton", 382, to(&ViewModalProfile::signOut));
    addButton("btnDiamonds", "SEND DIAMONDS", "BlueButton", 382, to(&ViewModalProfile::sendDiamonds));
    addButton("btnAddFriend", "ADD FRIEND", "BlueButton", 434, to(change, &FRIEND, true));
    addButton("btnRemoveFriend", "REMOVE FRIEND", "GrayButton", 434, to(change, &FRIEND, false));
    addButton("btnKick", "KICK FROM GANG", "GrayButton", 512, to(&ViewModalProfile::kick));
    addButton("btnInvite", "INVITE TO GANG", "BlueButton", 512, to(&ViewModalProfile::invite));
    addButton("btnAttack", "ATTACK", "RedButton", 564, to(&ViewModalProfile::attack));
    addButton("btnAddEnemy", "ADD ENEMY", "RedButton", 616, to(change, &ENEMY, true));
    addButton("btnRemoveEnemy", "REMOVE ENEMY", "GrayButton", 616, to(change, &ENEMY, false));
    addButton("btnBlock", "BLOCK PLAYER", "RedButton", 668, to(change, &BLOCKED, true));
    addButton("btnUnblock", "UNBLOCK PLAYER", "GrayButton", 668, to(change, &BLOCKED, false));
}

void ViewModalProfile::addButton(std::string_view name, std::string_view label, std::string_view skin, double y,
                                 Callback onClick) {
    const Rect box{BUTTON_X, y, BUTTON_SIZE.width, BUTTON_SIZE.height};
    addChild(TabButton::make(skin, box, label, std::move(onClick), BUTTON_SIZE.textSize), name);
}

// The id is set before the call goes out, because onProfileLoaded compares the reply with it.
void ViewModalProfile::setProfile(int profileID) {
    _profileID = profileID;
    callWithLoading("Loading profile...", "Mobile.loadProfile", {profileID});
}

// Takes the first entry as the record, which is how makeWayFor leaves it. An empty list, or an
// entry without an id, changes nothing.
void ViewModalProfile::setParams(const Value::List& params) {
    if (!params.empty() && params.front().has("id"))
        fill(params.front());
}

void ViewModalProfile::onHide() {
    ProfileModal::onHide();
    _portrait->clear();
    _statsGeneral->removeFields();
    _statsUser->removeFields();
    _buffs->removeAllChildren();
}

// Showing

void ViewModalProfile::fill(const Value& profile) {
    // Kept whole, because the buttons depend on its gang, rank and relation flags, and a form
    // opened from here gets it for the way back.
    _profile = profile;
    // The buttons must act on the player who is shown, also when the reply is a late one.
    if (profile.has("id"))
        _profileID = profile["id"].toInt32();
    _profileName = profile["name"].toText();
    _portrait->load(corvaneApp->imageLoader, profile["avatarLarge"].toText());
    setFittedText(_txtName, _profileName, NAME_WIDTH, NAME_SIZE);
    showOnlineLook(profile["isOnline"].truthy());
    _playerStatus->update(profile, user->lastUpdated);

    // Goes in before the updates below, which hand this record to the stats.
    profile.set("premium_days", user->premium_days);
    _statsGeneral->updateData(profile, isOwnProfile(), user->lastUpdated);
    // The user stats and the buffs are cleared for each record, not just for one's own. Otherwise
    // those of one's own profile would stay on screen when another player is shown next.
    _statsUser->removeFields();
    // The place depends on the height of the general stats, so this has to follow their update.
    _statsUser->setPosition(_statsGeneral->x(), _statsGeneral->bounds().bottom());
    _buffs->removeAllChildren();
    if (isOwnProfile()) {
        _statsUser->updateData(profile, true, user->lastUpdated);
        addBuffs();
    }
    // Relies on _profile and _profileID, both of which are up to date by now.
    updateButtons();
}

void ViewModalProfile::showOnlineLook(bool isOnline) {
    _txtName->setTextColor(isOnline ? ONLINE_COLOR : OFFLINE_COLOR);
    child("logoActive")->setVisible(isOnline);
    child("logoInactive")->setVisible(!isOnline);
}

void ViewModalProfile::addBuffs() {
    for (const Value& buff : user->buffs) {
        // The number of tiles already there gives the next cell. With 4 in place the division
        // yields row 1 and column 1, so the fifth tile goes to 68, 68. The limit of 12 makes 4
        // full rows, and further buffs are left out.
        const auto [row, column] = std::div(_buffs->numChildren(), BUFFS_PER_ROW);
        if (_buffs->numChildren() == MAX_BUFFS)
            return;
        const auto tile = _buffs->addChild(create<CVUserBuff>());
        tile->setBuff(buff, corvaneApp->imageLoader, user->lastUpdated);
        tile->setScale(BUFF_SCALE);
        tile->setPosition(column * BUFF_PITCH, row * BUFF_PITCH);
    }
}

// One's own profile keeps just the change-look and sign-out buttons. This is what lets buttons
// share a place: 278 holds change look or mail, and 382 holds sign out or diamonds.
void ViewModalProfile::updateButtons() {
    const bool other = !isOwnProfile();
    const bool sameGang = _profile["gangid"].looselyEquals(user->gangID);
    for (const auto* name : {"btnSurgeon", "btnSignOut"})
        child(name)->setVisible(!other);
    for (const auto* name : {"btnMail", "btnCash", "btnDiamonds", "btnAttack"})
        child(name)->setVisible(other);
    child("btnInvite")->setVisible(other && !sameGang);
    // The member's rank number must be above the viewer's. A viewer of rank 2 gets the button for
    // a member of rank 3, but not for one of rank 2 or 1.
    child("btnKick")->setVisible(other && sameGang && _profile["rank"].toNumber() > user->rank);
    // On another player's profile exactly one button of each pair is visible, and on one's own
    // neither.
    for (const Relation* relation : {&FRIEND, &ENEMY, &BLOCKED}) {
        const bool listed = _profile[relation->profileKey].truthy();
        child(relation->addButton)->setVisible(other && !listed);
        child(relation->removeButton)->setVisible(other && listed);
    }
}

// Goes by _profileID and not by the record, so fill has to set the id before it asks.
bool ViewModalProfile::isOwnProfile() const {
    return user->userID() == _profileID;
}

// Actions

void ViewModalProfile::changeLook() {
    hideMe();
    corvaneApp->view<ViewCorvaneApp>()->onAvatarEdit();
}

void ViewModalProfile::signOut() {
    hideMe();
    corvaneApp->logOut();
}

void ViewModalProfile::sendMail() {
    const auto form = corvaneApp->view<ViewModalMailForm>();
    makeWayFor(*form);
    form->replyToMail(_profileID, _profileName);
}

void ViewModalProfile::sendCash() {
    sendMoney(ViewModalItemSend::cashRecord(*user));
}

void ViewModalProfile::sendDiamonds() {
    sendMoney(ViewModalItemSend::diamondsRecord(*user));
}

// Cash and diamonds share the item form, and the record built from the user's own data tells it
// which of them is being sent.
void ViewModalProfile::sendMoney(const Value& item) {
    const auto form = corvaneApp->view<ViewModalItemSend>();
    makeWayFor(*form);
    form->setItemData(item, user, corvaneApp->imageLoader, _profileName);
    corvaneApp->showView(form);
}

// Leaves the form a reference to this view and the record to give back, in the order that
// setParams reads. Coming back this way needs no new request for the profile.
void ViewModalProfile::makeWayFor(MobileViewCorvane& form) {
    hideMe();
    form.referredWindow = refTo(this);
    form.referredParams = {_profile};
}

// For FRIEND without `add` and a player called Ann, the text reads "Removing Ann from friend
// list..." and Mobile.removeUser gets "friend" and the id.
void ViewModalProfile::changeRelation(const Relation* relation, bool add) {
    _changing = _profile;
    const std::string deed = add ? "Adding " + _profileName + " to " : "Removing " + _profileName + " from ";
    sendAction(deed + relation->category + " list...", add ? "Mobile.addUser" : "Mobile.removeUser",
               {relation->category, _profileID});
}

void ViewModalProfile::invite() {
    confirmThenCall("Do you want to invite " + _profileName + " to your gang?",
                    "Inviting " + _profileName + " to gang...", "Mobile.gangInvite");
}

void ViewModalProfile::kick() {
    confirmThenCall("Do you want to kick " + _profileName + " from your gang?",
                    "Kicking " + _profileName + " from gang...", "Mobile.gangKick");
}

// The id is put into the parameter list now, not when the question is answered. The call therefore
// concerns the player named in the question, even if _profileID has changed in the meantime.
void ViewModalProfile::confirmThenCall(const std::string& question, const std::string& loadingText,
                                       const char* method) {
    hideMe();
    corvaneApp->showConfirmation(
        question, CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
        callback(this, &ViewModalProfile::callWithLoading, loadingText, method, Value::List{_profileID}));
}

void ViewModalProfile::attack() {
    sendAction("Attacking " + _profileName + "...", "Mobile.attack", {_profileID});
}

// Replies

void ViewModalProfile::onReply(const AMFLoaderEvent& reply) {
    // A reply that comes after the player has signed out must open nothing over the login view.
    if (!corvaneApp->userLoaded)
        return;
    const std::string& name = reply.methodCalled;
    if (name == "loadProfile")
        onProfileLoaded(reply);
    else if (name == "attack")
        onAttacked(reply);
    else if (name == "gangInvite" || name == "gangKick")
        onGangAnswer(reply);
    // Matches the six relation replies against the table, so a new list needs an entry here as
    // well as in updateButtons. The last argument is true for the add reply and false for the
    // remove reply.
    for (const Relation* relation : {&FRIEND, &ENEMY, &BLOCKED})
        if (name == relation->addReply || name == relation->removeReply)
            onRelationChanged(reply, *relation, name == relation->addReply);
}

void ViewModalProfile::onProfileLoaded(const AMFLoaderEvent& reply) {
    // A late answer about a player asked for before gives way to the one asked for since.
    if (isAboutAnother(reply.params["profile"], "id", _profileID))
        return;
    // Comes after the check above, so that a dropped answer does not take away the loading notice
    // of the request still under way.
    hideLoading();
    if (const auto error = firstErrorOf(reply))
        return tellError(*error);
    // The view is shown first, and filled only if it is active after that.
    corvaneApp->showView(refTo(this));
    if (active())
        fill(reply.params["profile"]);
}

// The profile goes away on either outcome, and gives way to the error or to the result of the
// fight.
void ViewModalProfile::onAttacked(const AMFLoaderEvent& reply) {
    hideLoading();
    hideMe();
    if (const auto error = firstErrorOf(reply))
        return tellError(*error);
    const auto result = corvaneApp->view<ViewModalCombatResolution>();
    corvaneApp->showView(result);
    result->initCombat(reply.params);
}

// There are no buttons to update here, as confirmThenCall has hidden the profile before the call.
void ViewModalProfile::onGangAnswer(const AMFLoaderEvent& reply) {
    hideLoading();
    if (const auto error = allErrorsOf(reply))
        return tellError(*error);
    tell(reply.params["msg"]);
}

void ViewModalProfile::onRelationChanged(const AMFLoaderEvent& reply, const Relation& relation, bool added) {
    hideLoading();
    // Emptied ahead of the error check, so that a refused change does not leave its record behind.
    const Value changed = std::exchange(_changing, {});
    if (const auto error = firstErrorOf(reply))
        return tellError(*error);
    // The flag changes only once the server has reported no error. It goes into the record kept at
    // the click, which need not be the one on screen.
    changed.set(relation.profileKey, added);
    updateButtons();
    tell(reply.params["msg"]);
}

} // namespace corvane
