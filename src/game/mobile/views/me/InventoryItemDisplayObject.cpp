/*
 * Fills an inventory tile and fits its buttons to the kind of item and its state. construct() puts
 * in a tap area and the default SEND and SELL buttons; init() then stores the record, and the
 * later steps relabel, resize or hide those buttons from it. The order in init() matters, because
 * the steps that hide buttons must see the final ones. Badge and description come last and are
 * measured from their own text. Taps on SEND and SELL carry the tile's record in the event, so a
 * listener needs nothing else from the tile.
 */
#include "game/mobile/views/me/InventoryItemDisplayObject.h"

#include "framework/utils/Utils.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/ItemRecord.h"
#include "game/mobile/events/CorvaneAppEvents.h"
#include "game/shared/FittedText.h"
#include "game/shared/TapArea.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr Rect USE_BOX{21, 17, 110, 110};
constexpr Rect SEND_BOX{15, 159, 61, 42};
constexpr Rect SELL_BOX{79, 159, 61, 42};
constexpr Rect RESOURCE_SELL_BOX{23, 159, 110, 42};
constexpr double CANCEL_WIDTH = 126;

constexpr double BADGE_TEXT_WIDTH = 137;
constexpr double BADGE_TEXT_SIZE = 17;
constexpr double BADGE_PADDING = 5;

// Joins up to three parts, one below the other: the effect with its bonuses, the time to expiry,
// and the item's description. The last is added only when the sell value is below 0. A missing
// part leaves no blank line, since the line break is put in only after earlier text.
std::string descriptionOf(const Value& item) {
    const Value effect = item["use_text"];
    std::string text = item_record::withBonuses(effect.truthy() ? effect.toText() : "", item,
                                                [](const Value& bonus) { return bonus.toText(); });
    const auto addLine = [&](const std::string& line) { text += (text.empty() ? "" : "\n") + line; };
    if (item["expires"].truthy())
        addLine("Expires in " + Utils::formatSeconds(item["expires"], 1));
    if (item["sell"].toNumber() < 0 && item["description"].truthy())
        addLine(item["description"].toText());
    return text;
}

} // namespace

void InventoryItemDisplayObject::construct() {
    loadSymbol("InventoryItemDisplayObject");
    ItemTile::construct();
    const Callback use = raiser(CorvaneAppEvents::EVENT_ITEM_USED);
    _btnUse = addChild(createTapArea(USE_BOX, use), "btnUse");
    setSendButton();
    setMarketButton();
}

void InventoryItemDisplayObject::init(const Value& record, const Ref<ImageLoader>& loader) {
    // Comes first, as the steps below work on the `data`, `itemType` and `quantity` of the tile.
    setRecord(record, loader);
    itemSubType = record["subtype"].toText();
    chooseButtons();
    // A property that is let can be neither used nor sold from here; the button in the SEND place
    // remains.
    if (itemSubType == "rentedOut") {
        _btnUse->setVisible(false);
        _btnMarket->setVisible(false);
    }
    // Runs after chooseButtons(), which may put in a new, visible SEND button that would undo an
    // earlier hiding. The tap area on the picture is not affected.
    if (record["bound"].looselyEquals(1))
        hideButtons();
    showBadge();
    showDescription();
}

void InventoryItemDisplayObject::setUseButton(bool isBlue) {
    // Only switches the mark; the tap area raises its event either way.
    child("itemEquipped")->setVisible(!isBlue);
}

void InventoryItemDisplayObject::setSendButton(std::string_view label, bool isBlue) {
    // The button is replaced and not relabelled, so a size or visibility set on the earlier one is
    // gone. Set those after this call, as choosePropertyButtons() does with the width of CANCEL.
    removeChild(_btnSend);
    _btnSend = addChild(makeButton(SEND_BOX, label, isBlue, CorvaneInventoryEvent::EVENT_ITEM_SENT), "btnSend");
}

void InventoryItemDisplayObject::setMarketButton(std::string_view label, bool isBlue) {
    removeChild(_btnMarket);
    _btnMarket = addChild(makeButton(SELL_BOX, label, isBlue, CorvaneInventoryEvent::EVENT_ITEM_MARKETED), "btnMarket");
}

Ref<TabButton> InventoryItemDisplayObject::makeButton(const Rect& box, std::string_view label, bool isBlue,
                                                      CorvaneInventoryEvent::Type raises) {
    return TabButton::make(isBlue ? "BlueButton" : "RedButton", box, label,
                           callback(this, &InventoryItemDisplayObject::raiseWithItem, raises));
}

void InventoryItemDisplayObject::chooseButtons() {
    // Any truthy value keeps both default buttons, even for a resource or a property. A value of 1
    // also shows the mark, while 2 would leave it hidden.
    if (data["equipped"].truthy()) {
        setUseButton(!data["equipped"].looselyEquals(1));
    } else if (itemType == "resource") {
        _btnSend->setVisible(false);
        // With SEND hidden, SELL moves from 79 to 23 and widens from 61 to 110, about the middle
        // of the space from 15 to 140 that the two shared.
        _btnMarket->setX(RESOURCE_SELL_BOX.x);
        _btnMarket->setDimensions(RESOURCE_SELL_BOX.width, RESOURCE_SELL_BOX.height);
    } else if (itemType == "property") {
        choosePropertyButtons();
    }
}

void InventoryItemDisplayObject::choosePropertyButtons() {
    if (itemSubType == "rented") {
        hideButtons();
    } else if (itemSubType == "owned") {
        setSendButton("RENT");
    } else if (itemSubType == "rentedOut") {
        setSendButton("CANCEL", false);
        // From x 15 it reaches 141, across the SELL place, whose button init() hides for this
        // subtype.
        _btnSend->setDimensions(CANCEL_WIDTH, SEND_BOX.height);
    }
}

void InventoryItemDisplayObject::hideButtons() {
    _btnSend->setVisible(false);
    _btnMarket->setVisible(false);
}

// The badge grows to the left, from the tile's corner.
void InventoryItemDisplayObject::showBadge() {
    const auto txtQuantity = child<TextField>("txtQuantity");
    const auto quantityBG = child("quantityBG");
    const bool hasTenant = itemSubType == "rentedOut" && data["tenant"].truthy();
    // The text is set before anything is measured, as the background takes its size from it. A
    // tenant's name takes the place of the quantity.
    setFittedText(txtQuantity, hasTenant ? data["tenant"].toText() : numberToText(quantity), BADGE_TEXT_WIDTH,
                  BADGE_TEXT_SIZE);
    // A text 20 wide gets a background 30 wide that starts 5 to its left.
    quantityBG->setWidth(txtQuantity->width() + 2 * BADGE_PADDING);
    quantityBG->setX(txtQuantity->x() - BADGE_PADDING);
    txtQuantity->setY(quantityBG->y() + (quantityBG->height() - txtQuantity->height()) / 2);
    // A single item without a tenant shows no badge.
    txtQuantity->setVisible(hasTenant || quantity > 1);
    quantityBG->setVisible(txtQuantity->visible());
}

// The lines are flush left, and the block that they make is centred under the name.
void InventoryItemDisplayObject::showDescription() {
    setDescription(descriptionOf(data));
    // Taken before the field is narrowed. A field cut from 130 to 80 moves 25 to the right. A
    // second run would start from the narrowed box, so this fits a tile that keeps one record.
    const Rect box = txtDescription->bounds();
    txtDescription->setWidth(std::min(box.width, txtDescription->textWidth() + 3 * TextField::GUTTER));
    txtDescription->setX(box.x + (box.width - txtDescription->width()) / 2);
}

} // namespace corvane
