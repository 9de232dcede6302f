/*
 * Runs a shoutbox that loads its list when opened and refreshes it on a timer until hidden.
 * Subclasses choose the box through gangID() and title(). Shouts are written in a form outside
 * this panel, opened by an event, and the reply to sending one either supplies the new list or
 * triggers a reload. A flood error reopens the form with the returned text.
 */
#include "game/mobile/panels/CVSubPanelShoutboxGeneric.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/events/CorvaneShoutEvent.h"
#include "game/mobile/views/shoutbox/ShoutDisplayObject.h"
#include "platform/data/Text.h"

#include <algorithm>

namespace corvane {
namespace {

bool tellsOfFlood(const std::string& error) {
    // Lowercasing first makes Flood and FLOOD match too.
    return text::contains(text::toLower(error), "flood");
}

} // namespace

void CVSubPanelShoutboxGeneric::onShow(std::string_view savedHeader) {
    FeedPanel::onShow(savedHeader);
    open();
}

void CVSubPanelShoutboxGeneric::open() {
    // At once: should the list not come, the other box's SHOUT must not stay under this tab.
    showTitle();
    updateShouts(true, "Getting chat...");
    shoutTimer.start(callback(this, &CVSubPanelShoutboxGeneric::onShoutTimer));
}

void CVSubPanelShoutboxGeneric::onHide() {
    FeedPanel::onHide();
    // Ends the refresh that open() started; without this a hidden box would keep its timer
    // running.
    shoutTimer.stop();
}

void CVSubPanelShoutboxGeneric::amfUpdate(const AMFLoaderEvent& reply) {
    FeedPanel::amfUpdate(reply);
    // Checked before the reply's name, so a flood error from any call ends here and its list is
    // not used. The qualified call is needed because the parameter hides the method reply().
    if (std::ranges::any_of(reply.errors, tellsOfFlood)) {
        hideLoading();
        return this->reply(reply.params["msg"].toText(), "FLOOD LIMIT REACHED");
    }
    traceErrors(reply);
    if (reply.methodCalled == "getShouts")
        populateShouts(reply.params);
    else if (reply.methodCalled == "sendShout")
        onShoutSent(reply);
}

// The form makes this call itself, so the list in its reply may be that of the box shown before.
void CVSubPanelShoutboxGeneric::onShoutSent(const AMFLoaderEvent& outcome) {
    const auto& call = outcome.request();
    // The call's last parameter is the gang ID. If a shout went to gang 12 and this box has ID 0,
    // its list is ignored and this box is loaded instead.
    const bool wasForThisBox = call && !call->params.empty() && call->params.back() == Value(gangID());
    if (wasForThisBox && outcome.params["shouts"].truthy())
        populateShouts(outcome.params);
    else
        updateShouts(true);
}

void CVSubPanelShoutboxGeneric::onShoutTimer() {
    // Ticks are skipped without a user or while the panel is off stage or invisible.
    if (user && stage() && visible())
        updateShouts();
}

void CVSubPanelShoutboxGeneric::updateShouts(bool showLoadingScreen, std::string_view loadingText) {
    // Timer refreshes take the other branch, so no loading text interrupts the player.
    if (showLoadingScreen)
        callWithLoading(loadingText, "Mobile.getShouts", sessionID(), gangID());
    else
        makeOwnCall("Mobile.getShouts", sessionID(), gangID());
}

void CVSubPanelShoutboxGeneric::populateShouts(const Value& list) {
    showTitle();
    startList();
    for (const Value& shout : list["shouts"].items())
        addShout(shout);
    updatePanelHeight(lastY, false);
}

void CVSubPanelShoutboxGeneric::showTitle() {
    // Both texts are empty, so the button opens a blank form with no error.
    showHeader(title(), "SHOUT", callback(this, &CVSubPanelShoutboxGeneric::reply, "", ""));
}

void CVSubPanelShoutboxGeneric::addShout(const Value& shout) {
    const auto row = create<ShoutDisplayObject>();
    // rowCount() is read before the row is added, so it equals the number of rows above this one.
    row->init(shout, imageLoader, rowCount());
    addRowOf(row->shouterID, row);
}

void CVSubPanelShoutboxGeneric::reply(const std::string& message, const std::string& error) {
    CorvaneShoutEvent event(CorvaneShoutEvent::SHOW_COMPOSE);
    event.gangID = gangID();
    event.message = message;
    event.error = error;
    dispatchEvent(event);
}

} // namespace corvane
