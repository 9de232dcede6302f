// What a panel asks of the main view, and how a container passes that up.

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/events/CorvaneAppAPICallEvent.h"
#include "game/mobile/events/CorvaneAppLoadingEvent.h"
#include "game/mobile/events/CorvaneBlockEvent.h"
#include "game/mobile/events/CorvaneInventoryEvent.h"
#include "game/mobile/events/CorvaneMailEvent.h"
#include "game/mobile/events/CorvanePanelEvents.h"
#include "game/mobile/events/CorvaneShopEvent.h"
#include "game/mobile/events/CorvaneSurgeonEvent.h"
#include "game/mobile/panels/CVPanel.h"
#include "game/shared/Replies.h"

namespace corvane {

// Listens to the sub-panels present at the time of the call, so `_subPanels` must be filled first.
// Most requests go up as unchanged copies. The three in the loop have handlers of their own,
// because the container has something to do as well. A request that is in neither group stops at
// this container.
void CVPanel::relayRequests() {
    relay(CorvaneAppLoadingEvent::EVENT_LOADING, CorvaneAppLoadingEvent::EVENT_LOADED);
    relay(CorvaneAppAPICallEvent::EVENT_API_CALL, CorvaneAppAPICallEvent::EVENT_ANALYTICS_CALL);
    relay(CorvaneMailEvent::EVENT_LOAD_PROFILE, CorvaneMailEvent::EVENT_LOAD_GANG_PROFILE);
    relay(CorvanePanelEvents::EVENT_HEADER_SHOW, CorvanePanelEvents::EVENT_HEADER_HIDE,
          CorvanePanelEvents::EVENT_HEADER_BUTTONS_SHOW);
    relay(CorvaneInventoryEvent::EVENT_ITEM_SENT, CorvaneInventoryEvent::EVENT_ITEM_RENTED,
          CorvaneInventoryEvent::EVENT_ITEM_MARKETED, CorvaneInventoryEvent::EVENT_ITEM_SELL_VENDOR,
          CorvaneInventoryEvent::EVENT_ITEM_SELL_MARKET);
    relay(CorvaneShopEvent::OPEN_DIALOG_MARKET, CorvaneSurgeonEvent::EVENT_EDIT_AVATAR,
          CorvaneBlockEvent::EVENT_EDIT_BLOCK);
    for (const auto& panel : _subPanels) {
        panel->addEventListener(CorvaneErrorEvent::ERROR_GENERIC, this, &CVPanel::onSubPanelMessage);
        panel->addEventListener(CorvanePanelEvents::PANEL_CONTENT_RESIZED, this, &CVPanel::onSubPanelResized);
        panel->addEventListener(CorvaneMailEvent::SHOW_REPLY, this, &CVPanel::onShowReply);
    }
}

void CVPanel::onSubPanelMessage(const CorvaneErrorEvent& event) {
    // Raised anew rather than copied, so the container also asks for the loading overlay to be
    // hidden. The options, callbacks included, go along.
    askForModal(event.errorMessage, event.data);
}

void CVPanel::onSubPanelResized(const CorvanePanelEvents& event) {
    // The container takes over the sub-panel's height as its own. A report of 500 sets this
    // panel's marker to end at 500 and goes up as this panel's own event, with the same choice
    // about the scroll position.
    updatePanelHeight(event.data.height, event.data.resetPosition);
}

void CVPanel::onShowReply(const CorvaneMailEvent& event) {
    // The container's own empty-list notice goes before the request is passed on.
    removeNoListings();
    raiseAgain(event);
}

std::string CVPanel::sessionID() const {
    // Empty as long as the panel holds no user record, so a call made that early carries no
    // session.
    return user ? user->sessionID : "";
}

// Both kinds of call end here. `asker` is the panel that made the call, and it stays so on the way
// up, because containers pass on a copy of the event instead of asking again.
void CVPanel::askForCall(std::string_view method, Value::List params, bool byItself) {
    CorvaneAppAPICallEvent event(CorvaneAppAPICallEvent::EVENT_API_CALL);
    event.setAPICall(method, std::move(params));
    event.asker = refTo(this);
    event.byItself = byItself;
    dispatchEvent(event);
}

bool CVPanel::showRefusal(const AMFLoaderEvent& reply, Judge judge) {
    // The two helpers differ in what they return for a reply with several texts; an empty result
    // means that there is nothing to refuse. Showing the error also hides the loading overlay, so
    // a caller that gets true can simply stop.
    const auto error = judge == Judge::SuccessFirst ? errorsByOutcomeOf(reply) : firstErrorOf(reply);
    if (error)
        showError(*error);
    return error.has_value();
}

// Uses the same event class as a server call but another type, and sets no asker.
void CVPanel::logAnalyticEvent(std::string_view event, Value properties) {
    CorvaneAppAPICallEvent request(CorvaneAppAPICallEvent::EVENT_ANALYTICS_CALL);
    request.setAnalyticEvent(event, std::move(properties));
    dispatchEvent(request);
}

void CVPanel::showLoading(std::string_view message) {
    CorvaneAppLoadingEvent event(CorvaneAppLoadingEvent::EVENT_LOADING);
    event.loadingMessage = message;
    dispatchEvent(event);
}

void CVPanel::hideLoading() {
    // Carries no message and does not check whether an overlay is up, so it can be raised at any
    // time, as askForModal() does.
    dispatchEvent(CorvaneAppLoadingEvent(CorvaneAppLoadingEvent::EVENT_LOADED));
}

void CVPanel::showMessage(std::string_view message, Callback onClose, Color textColor) {
    askForModal(message, {.textColor = textColor, .onCloseFunction = std::move(onClose)});
}

void CVPanel::showError(std::string_view message, Callback onClose) {
    // An error is a message in another colour, so both take the same way through askForModal().
    showMessage(message, std::move(onClose), CorvaneErrorEvent::MESSAGE_COLOR_ERROR);
}

void CVPanel::showConfirmation(std::string_view message, Color textColor, Callback onConfirm, Callback onCancel) {
    // Sets no close callback: the outcome is told through the confirm or the cancel callback, and
    // either may be left empty.
    askForModal(message, {.textColor = textColor,
                          .isConfirmation = true,
                          .confirmFunction = std::move(onConfirm),
                          .cancelFunction = std::move(onCancel)});
}

void CVPanel::askForModal(std::string_view message, CorvaneErrorEvent::Options options) {
    // Modals lie below the loading overlay.
    hideLoading();
    // The order matters: the overlay is hidden before the modal is asked for. A caller that wants
    // to load something along with a message must raise the overlay after this, and it will then
    // cover the modal.
    CorvaneErrorEvent event(CorvaneErrorEvent::ERROR_GENERIC);
    event.errorMessage = message;
    event.data = std::move(options);
    dispatchEvent(event);
}

void CVPanel::showPlayerProfile(int playerId) {
    // The profile requests share an event class, and the type tells which ID is filled in:
    // `playerID` here, `gangID` for a gang.
    CorvaneMailEvent event(CorvaneMailEvent::EVENT_LOAD_PROFILE);
    event.playerID = playerId;
    dispatchEvent(event);
}

void CVPanel::showGangProfile(int gangId) {
    CorvaneMailEvent event(CorvaneMailEvent::EVENT_LOAD_GANG_PROFILE);
    event.gangID = gangId;
    dispatchEvent(event);
}

void CVPanel::showHeader(std::string_view title, std::string_view buttonText, Callback onButton, Callback onBack) {
    // This type is among the relayed ones, so a sub-panel can set the title bar too. Both
    // callbacks travel in the event and run in the panel that gave them.
    CorvanePanelEvents event(CorvanePanelEvents::EVENT_HEADER_SHOW);
    event.headerName = title;
    event.headerBtnText = buttonText;
    event.headerBtnFunction = std::move(onButton);
    event.backBtnFunction = std::move(onBack);
    dispatchEvent(event);
}

void CVPanel::hideHeader() {
    dispatchEvent(CorvanePanelEvents(CorvanePanelEvents::EVENT_HEADER_HIDE));
}

void CVPanel::setActivePanelByName(std::string_view name, std::string_view subPanelName) {
    CorvanePanelEvents event(CorvanePanelEvents::EVENT_SHOW_PANEL_BY_NAME);
    event.panelName = name;
    // Left empty when no particular tab is wanted. The Crimes tile of the landing page, for one,
    // sends the name of the Actions panel with "CRIMES" here.
    event.subpanelName = subPanelName;
    dispatchEvent(event);
}

void CVPanel::removeAllClips() {
    dispatchEvent(CorvanePanelEvents(CorvanePanelEvents::EVENT_REMOVE_ALL_CLIPS));
}

void CVPanel::setDraggablePane(bool draggable) {
    // The flag only picks the event type; nothing is remembered in the panel.
    dispatchEvent(CorvanePanelEvents(draggable ? CorvanePanelEvents::EVENT_PANEL_START_DRAG
                                               : CorvanePanelEvents::EVENT_PANEL_STOP_DRAG));
}

} // namespace corvane
