/*
 * Copies the player's record into text fields, bars and badges whenever the record tells of a
 * change, and turns taps into events for the main view. construct() has to run first, as it
 * measures the fields that setText() later fits its text into. init() then binds the record, adds
 * the navigation and the avatar, and registers the tabs. The console opens no panel or profile
 * itself: it only dispatches the request.
 */
#include "game/mobile/CorvaneUserConsole.h"

#include "framework/utils/ManipulateTextField.h"
#include "framework/utils/Utils.h"
#include "game/mobile/AlertLabel.h"
#include "game/mobile/ConsoleAvatar.h"
#include "game/mobile/CorvaneBottomNav.h"
#include "game/mobile/ProgressBar.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/TabButtonManager.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/events/CorvaneMailEvent.h"
#include "game/mobile/events/CorvanePanelEvents.h"
#include "game/mobile/panels/PanelNames.h"
#include "game/shared/Texts.h"
#include "platform/display/TextField.h"

namespace corvane {

namespace {

// The fraction is cut off, not rounded: 199 of 200 makes 99.5 and reads "99%", so "100%" does not
// appear before the bar is full.
std::string percentage(double value, double max) {
    // Multiplied first: 29 / 100 * 100 falls just short of 29.
    return numberToText(wholePart(value * 100 / max)) + "%";
}

std::string outOf(double value, double max) {
    return Utils::formatCommas(value) + "/" + Utils::formatCommas(max);
}

// A count of 3 gives "3", while zero gives an empty text and not "0".
std::string badgeText(double count) {
    return count > 0 ? numberToText(count) : "";
}

} // namespace

void CorvaneUserConsole::construct() {
    Sprite::construct();
    loadSymbol("CorvaneUserConsole");
    child("shadow")->setTouchable(false);
    child("buffIndicator")->setTouchable(false);
    // The names become the keys of _readouts, which holds views and not strings. That works
    // because literals last as long as the program; a key made from a temporary string would
    // dangle.
    for (const std::string_view name : {"txtUserName", "txtLevel", "txtExp", "txtEnergy", "txtCash", "txtDiamonds",
                                        "txtTurns", "txtWill", "txtBrave", "txtHealth"}) {
        const auto field = child<TextField>(name);
        // Box and font size are recorded before auto-sizing is turned on, since from then on the
        // bounds follow the text and no longer the room in the art.
        _readouts[name] = {field, field->bounds(), field->fontSize()};
        field->setAutoSize(TextField::AutoSize::Left);
    }
}

void CorvaneUserConsole::init(const Ref<UserObject>& user, const Ref<ImageLoader>& imageLoader) {
    _user = user;
    user->addEventListener(UserObject::EVENT_USER_DATA_LOADED, this, &CorvaneUserConsole::updateData);
    user->addEventListener(UserObject::EVENT_USER_DATA_UPDATED, this, &CorvaneUserConsole::updateData);
    user->addEventListener(UserObject::EVENT_PLAYER_CHANGED, this, &CorvaneUserConsole::removeAvatar);

    _bottomNav = addChild(create<CorvaneBottomNav>(), "bottomNav");
    _avatar = addChild(create<ConsoleAvatar>(imageLoader), "avatar");
    _avatar->addEventListener(PointerEvent::CLICK, this, &CorvaneUserConsole::openProfile);

    // One manager holds the buttons of both sprites, so selecting one of the five in the
    // navigation also deselects any of the three on the console.
    _tabManager = create<TabButtonManager>();
    addTab(*this, "btnMail", panel_names::CONVERSATIONS);
    addTab(*this, "btnEvents", panel_names::EVENTS);
    addTab(*this, "btnShoutBox", panel_names::SHOUTBOX);
    addTab(*_bottomNav, "btnActions", panel_names::ACTIONS);
    addTab(*_bottomNav, "btnMe", panel_names::ME);
    addTab(*_bottomNav, "btnPlaces", panel_names::PLACES);
    addTab(*_bottomNav, "btnPlayers", panel_names::PLAYERS);
    addTab(*_bottomNav, "btnShop", panel_names::SHOP);
}

void CorvaneUserConsole::addTab(Sprite& art, std::string_view buttonName, std::string_view panelName) {
    const auto button = art.child<TabButton>(buttonName);
    // The same panel name is what a tap asks for and what setActiveTabByName() later finds the
    // button by.
    button->init(callback(this, &CorvaneUserConsole::openPanel, panelName));
    _tabManager->addTab(button, panelName);
}

void CorvaneUserConsole::setActiveTabByName(std::string_view panelName) {
    _tabManager->setActiveTabByName(panelName);
}

void CorvaneUserConsole::openPanel(std::string_view panelName) {
    CorvanePanelEvents event(CorvanePanelEvents::EVENT_SHOW_PANEL_BY_NAME);
    event.panelName = panelName;
    dispatchEvent(event);
}

void CorvaneUserConsole::openProfile() {
    CorvaneMailEvent event(CorvaneMailEvent::EVENT_LOAD_PROFILE);
    // The ID is read at the tap, so the profile is that of the player now in the record.
    event.playerID = toInt32(_user->userID());
    dispatchEvent(event);
}

void CorvaneUserConsole::updateData() {
    const UserObject& user = *_user;
    updateTexts();
    child<AlertLabel>("newEvents")->setText(badgeText(user.newEvents));
    child<AlertLabel>("newMail")->setText(badgeText(user.newMail));
    child<ProgressBar>("barEnergy")->init(user.energy, user.energy_max);
    child<ProgressBar>("barXP")->init(user.experience, user.experience_required);
    child("buffIndicator")->setVisible(!user.buffs.empty());
    _avatar->show(user);
}

void CorvaneUserConsole::updateTexts() {
    const UserObject& user = *_user;
    setText("txtUserName", user.userName);
    setText("txtLevel", "Level " + numberToText(user.level));
    setText("txtExp", "EXP: " + percentage(user.experience, user.experience_required));
    setText("txtEnergy", "ENERGY: " + percentage(user.energy, user.energy_max));
    setText("txtCash", shortCashText(user.cash));
    setText("txtDiamonds", Utils::formatShortNumber(user.diamonds));
    setText("txtTurns", numberToText(user.turns));
    setText("txtWill", outOf(user.will, user.will_max));
    setText("txtBrave", outOf(user.brave, user.brave_max));
    setText("txtHealth", outOf(user.health, user.health_max));
}

void CorvaneUserConsole::setText(std::string_view fieldName, std::string_view text) {
    // at() throws for a name that construct() did not record, so a new readout must be added to
    // the list there too.
    const auto& [field, box, fontSize] = _readouts.at(fieldName);
    // Nearly every reply refreshes the record, and few change more than a figure or two.
    if (field->text() == text)
        return;
    field->setText(text);
    // Fitting starts from the art's font size each time, not from the present one, so a short text
    // after a long one is not left small.
    ManipulateTextField::resizeMaxText(field, box.width, fontSize);
    // Comes after the fitting, which can change the height. With a box centred at 115 and a field
    // 20 high, the field goes to 105 and stays centred.
    field->setY(box.center().y - field->height() / 2);
}

void CorvaneUserConsole::removeAvatar() {
    // This is public, and init() subscribes it before it makes the avatar, so there may be none
    // yet.
    if (_avatar)
        _avatar->removePicture();
}

void CorvaneUserConsole::showBottomNav(bool show) {
    _bottomNav->setVisible(show);
}

} // namespace corvane
