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

// A player who is thrown out while the box is open would go on to shout as gang 0, which is to everyone.
void CVSubPanelShoutboxGang::updateUser(const Ref<UserObject>& record) {
    CVSubPanelShoutboxGeneric::updateUser(record);
    if (shoutTimer.running() && !hasGang())
        showNoGang();
}

void CVSubPanelShoutboxGang::open() {
    if (hasGang())
        CVSubPanelShoutboxGeneric::open();
    else
        showNoGang();
}

void CVSubPanelShoutboxGang::updateShouts(bool showLoadingScreen) {
    if (hasGang())
        CVSubPanelShoutboxGeneric::updateShouts(showLoadingScreen);
}

void CVSubPanelShoutboxGang::populateShouts(const Value& list) {
    if (hasGang())
        CVSubPanelShoutboxGeneric::populateShouts(list);
}

void CVSubPanelShoutboxGang::showNoGang() {
    shoutTimer.stop();
    hideHeader();
    startList();
    showNoListings("You are not\ncurrently in a gang");
    lastY = noListings->bounds().bottom() + SPACE_BELOW_NOTICE;
    updatePanelHeight(lastY);
}

} // namespace corvane
