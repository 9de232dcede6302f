/*
 * Answers the requests by which a panel or the console opens another view. listenForViewRequests()
 * ties each event type to a handler, which receives the main view and reaches the app, the user
 * and the other views through it. A handler fetches its view by type, passes it the event's data
 * and has it come up, either as a form over the main view or through showFullScreen() in its
 * place. Cancelling a lease is the exception: it opens no form but calls the server.
 */
#include "game/mobile/views/ViewRequests.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/events/CorvaneBlockEvent.h"
#include "game/mobile/events/CorvaneInventoryEvent.h"
#include "game/mobile/events/CorvaneMailEvent.h"
#include "game/mobile/events/CorvaneShopEvent.h"
#include "game/mobile/events/CorvaneShoutEvent.h"
#include "game/mobile/events/CorvaneSurgeonEvent.h"
#include "game/mobile/views/ViewCorvaneApp.h"
#include "game/mobile/views/mail/ViewModalMailForm.h"
#include "game/mobile/views/me/ViewModalItemRent.h"
#include "game/mobile/views/me/ViewModalItemSell.h"
#include "game/mobile/views/me/ViewModalItemSellMarket.h"
#include "game/mobile/views/me/ViewModalItemSend.h"
#include "game/mobile/views/places/block/ViewBlockCorvane.h"
#include "game/mobile/views/places/surgeon/ViewSurgeonCorvane.h"
#include "game/mobile/views/profile/ViewModalGangProfile.h"
#include "game/mobile/views/profile/ViewModalProfile.h"
#include "game/mobile/views/shop/ViewModalBuyMarket.h"
#include "game/mobile/views/shoutbox/ViewModalShoutboxForm.h"

namespace corvane {

namespace {

// Works for any form that has a setItemData() with these three arguments. The data goes in before
// the form is shown, so it does not come up with the item of an earlier request.
template <class Form>
void openItemForm(CorvaneApp& app, const Value& item) {
    const auto form = app.view<Form>();
    form->setItemData(item, app.user, app.imageLoader);
    app.showView(form);
}

void onItemSent(ViewCorvaneApp& view, const CorvaneInventoryEvent& event) {
    openItemForm<ViewModalItemSend>(*view.corvaneApp, event.item);
}

// Only starts the call, with the loading text already up. The reply is not handled here.
void cancelLease(CorvaneApp& app, const Value& property) {
    app.showLoading("Cancelling listing for " + property["name"].toText() + "...");
    app.amfLoader->callMethod("Mobile.cancelLease", app.user->sessionID, property["id"]);
}

// The same request has two meanings: an item that is already rented out has its listing cancelled
// at once, and any other item gets the form for renting it out.
void onItemRented(ViewCorvaneApp& view, const CorvaneInventoryEvent& event) {
    if (event.item["subtype"].toText() == "rentedOut")
        cancelLease(*view.corvaneApp, event.item);
    else
        openItemForm<ViewModalItemRent>(*view.corvaneApp, event.item);
}

// The vendor is a choice only for an item that he has a price for.
void onItemMarketed(ViewCorvaneApp& view, const CorvaneInventoryEvent& event) {
    if (event.item["sell"].truthy())
        openItemForm<ViewModalItemSell>(*view.corvaneApp, event.item);
    else
        openItemForm<ViewModalItemSellMarket>(*view.corvaneApp, event.item);
}

void onOpenDialogMarket(ViewCorvaneApp& view, const CorvaneShopEvent& event) {
    CorvaneApp& app = *view.corvaneApp;
    const auto form = app.view<ViewModalBuyMarket>();
    form->setListingData(event.itemData, app.user, app.imageLoader);
    // The sender's refresh function travels with the event and becomes the form's close function,
    // so the sender does not have to watch the form itself.
    form->setOnCloseFunction(event.refreshFunction);
    app.showView(form);
}

// Unlike the item forms, the mail form is not passed to showView() here; that is left to
// replyToMail() and composeMail(). A reply names its recipient by id and name, a new mail by name
// alone.
void onShowReply(ViewCorvaneApp& view, const CorvaneMailEvent& event) {
    view.corvaneApp->view<ViewModalMailForm>()->replyToMail(event.recipientId, event.recipientName);
}

void onShowCompose(ViewCorvaneApp& view, const CorvaneMailEvent& event) {
    view.corvaneApp->view<ViewModalMailForm>()->composeMail(event.recipientName, event.message);
}

void onShowShout(ViewCorvaneApp& view, const CorvaneShoutEvent& event) {
    const auto form = view.corvaneApp->view<ViewModalShoutboxForm>();
    form->composeShout(event.gangID, event.message);
    // Comes after composeShout(), so the error is put on a form that already holds the gang and
    // the text. An empty error means a plain new shout.
    if (!event.error.empty())
        form->showFlashErrorNoMessage(event.error);
}

void onLoadGangProfile(ViewCorvaneApp& view, const CorvaneMailEvent& event) {
    view.corvaneApp->view<ViewModalGangProfile>()->setGang(event.gangID);
}

// The event brings no data, so the handler takes none. The session id is read from the user at
// each opening and must be set before the view is shown.
void onEditBlock(ViewCorvaneApp& view) {
    const auto block = view.corvaneApp->view<ViewBlockCorvane>();
    block->sessionId = view.corvaneApp->user->sessionID;
    view.showFullScreen(block);
}

// Unpacks the event, since onAvatarEdit() takes the bare data and can so be called without an
// event.
void onEditAvatar(ViewCorvaneApp& view, const CorvaneSurgeonEvent& event) {
    view.onAvatarEdit(event.surgeonData);
}

} // namespace

void ViewCorvaneApp::onLoadProfile(const CorvaneMailEvent& event) {
    corvaneApp->view<ViewModalProfile>()->setProfile(event.playerID);
}

void ViewCorvaneApp::onAvatarEdit(const Value& surgeonData) {
    const auto editor = corvaneApp->view<ViewSurgeonCorvane>();
    // Set on each opening, also when the data is empty, and before the editor takes the screen.
    editor->setSurgeonData(surgeonData);
    showFullScreen(editor);
}

// The listeners belong to the `source` given, so a panel that is built anew needs its own call.
void listenForViewRequests(ViewCorvaneApp& mainView, EventDispatcher& source) {
    // Generic in both arguments, because the event classes differ and a handler may be a free
    // function that takes the view first or a member of the view, as for EVENT_LOAD_PROFILE.
    const auto on = [&](auto type, auto handler) { source.addEventListener(type, callback(&mainView, handler)); };

    on(CorvaneInventoryEvent::EVENT_ITEM_SENT, onItemSent);
    on(CorvaneInventoryEvent::EVENT_ITEM_RENTED, onItemRented);
    on(CorvaneInventoryEvent::EVENT_ITEM_MARKETED, onItemMarketed);
    on(CorvaneShopEvent::OPEN_DIALOG_MARKET, onOpenDialogMarket);
    on(CorvaneMailEvent::SHOW_REPLY, onShowReply);
    on(CorvaneMailEvent::SHOW_COMPOSE, onShowCompose);
    on(CorvaneShoutEvent::SHOW_COMPOSE, onShowShout);
    on(CorvaneMailEvent::EVENT_LOAD_PROFILE, &ViewCorvaneApp::onLoadProfile);
    on(CorvaneMailEvent::EVENT_LOAD_GANG_PROFILE, onLoadGangProfile);
    on(CorvaneBlockEvent::EVENT_EDIT_BLOCK, onEditBlock);
    on(CorvaneSurgeonEvent::EVENT_EDIT_AVATAR, onEditAvatar);
}

} // namespace corvane
