/*
 * Sends a number of units of an item, cash or diamonds to a named player, then brings back the
 * view in referredWindow, if one is set. Money takes the same path as items because cashRecord and
 * diamondsRecord wrap a balance in an item-like record, whose quantity caps what can be typed.
 * referredWindow and referredParams are used up by the first way out, closeWith or onHide, so the
 * return happens once.
 */
#include "game/mobile/views/me/ViewModalItemSend.h"

#include "game/mobile/CorvaneApp.h"
#include "game/mobile/data/ItemRecord.h"
#include "game/mobile/data/UserObject.h"
#include "platform/data/Text.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

// The record has no id; its type, cash or diamonds, tells what is being sent.
Value moneyRecord(std::string_view currency, std::string picture, double quantity) {
    return Value::record(
        {{"name", currency}, {"image", std::move(picture)}, {"quantity", quantity}, {"type", currency}});
}

} // namespace

Value ViewModalItemSend::cashRecord(const UserObject& owner) {
    return moneyRecord("cash", item_record::cashPicture(), owner.cash);
}

Value ViewModalItemSend::diamondsRecord(const UserObject& owner) {
    return moneyRecord("diamonds", item_record::diamondPicture(), owner.diamonds);
}

void ViewModalItemSend::viewInitialized() {
    QuantityForm::viewInitialized();
    setUp("ViewModalItemSend");
    setScale(appScale);
    _txtUser = addField("txtUser");
    addQuantityField();
    createButton("btnSend", "SEND");
}

void ViewModalItemSend::setItemData(const Value& item, const Ref<UserObject>& sender, const Ref<ImageLoader>& loader,
                                    std::string_view targetPlayer) {
    user = sender;
    setItem(item, loader, "Send " + item["name"].toText());
    _txtUser->setText(targetPlayer);
    resetQuantity(youHaveText());
}

bool ViewModalItemSend::isValidFields() const {
    // A name of nothing but whitespace fails, while submit sends the text as typed.
    return QuantityForm::isValidFields() && !text::removeWhitespace(_txtUser->text()).empty();
}

void ViewModalItemSend::submit() {
    const bool isCash = itemData["type"].toText() == "cash";
    const std::string goods = isCash ? "$" + txtQuantity->text() : unitsText(itemData["name"].toText());
    const std::string recipient = _txtUser->text();
    send("Sending " + goods + " to " + recipient + "...", {recipient, itemData["type"], quantity(), itemData["id"]});
}

void ViewModalItemSend::closeWith(const Outcome& outcome) {
    if (outcome.text.empty())
        return hideMe();
    // Must come before hideMe: onHide would otherwise take the way back and show the referring
    // view at once, ahead of the message. Once it is taken, the callback that onHide makes holds
    // an empty window and does nothing.
    const Callback goBack = takeWayBack();
    hideMe();
    corvaneApp->showMessageWithCloseFunction(outcome.text, outcome.color, goBack);
}

void ViewModalItemSend::onHide() {
    QuantityForm::onHide();
    takeWayBack()();
}

Callback ViewModalItemSend::takeWayBack() {
    return callback(this, &ViewModalItemSend::closeWithFunction, std::exchange(referredWindow, {}),
                    std::exchange(referredParams, {}));
}

void ViewModalItemSend::closeWithFunction(const Weak<MobileView>& window, const Value::List& params) {
    // Only a weak reference is held, so a referring view that is gone is skipped.
    if (const auto view = window.lock())
        corvaneApp->showView(view, true, params);
}

} // namespace corvane
