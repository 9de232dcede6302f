#include "game/mobile/panels/CVSubPanelShoutboxGang.h"

#include "game/mobile/data/UserObject.h"

namespace corvane {
namespace {

constexpr double SPACE_BELOW_NOTICE = 20;

} // namespace

void CVSubPanelShoutboxGang::construct() {
    CVSubPanelShoutboxGeneric::construct();
    panelName = "GANG";
}

int CVSubPanelShoutboxGang::gangID() const {
    return user ? toInt32(user->gangID) : 0;
}

// A player who is thrown out while the box is open would go on to shout as gang 0, which is to everyone; one who is
// let in while the notice shows gets the gang's shouts.
void CVSubPanelShoutboxGang::updateUser(const Ref<UserObject>& record) {
    CVSubPanelShoutboxGeneric::updateUser(record);
    if (_shows == Shows::Notice && hasGang())
        open();
    else if (_shows == Shows::Chat && !hasGang())
        showNoGang();
}

void CVSubPanelShoutboxGang::onHide() {
    CVSubPanelShoutboxGeneric::onHide();
    _shows = Shows::Nothing;
}

// A gang may have let the player in since the record was sent: the server answers with a fresh one, and updateUser()
// then opens the gang's box. The notice needs no overlay, and a check that the player cannot see fails silently.
void CVSubPanelShoutboxGang::open() {
    if (hasGang()) {
        _shows = Shows::Chat;
        return CVSubPanelShoutboxGeneric::open();
    }
    showNoGang();
    makeOwnCall("Mobile.loadUser", sessionID(), true);
}

void CVSubPanelShoutboxGang::updateShouts(bool showLoadingScreen, std::string_view loadingText) {
    if (hasGang())
        CVSubPanelShoutboxGeneric::updateShouts(showLoadingScreen, loadingText);
}

void CVSubPanelShoutboxGang::populateShouts(const Value& list) {
    if (hasGang())
        CVSubPanelShoutboxGeneric::populateShouts(list);
}

void CVSubPanelShoutboxGang::showNoGang() {
    _shows = Shows::Notice;
    shoutTimer.stop();
    hideHeader();
    startList();
    showNoListings("You are not\ncurrently in a gang");
    lastY = noListings->bounds().bottom() + SPACE_BELOW_NOTICE;
    updatePanelHeight(lastY);
}

} // namespace corvane
