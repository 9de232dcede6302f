/*
 * Lays out one scavenge result as a rounded box, with the message on the left and, when there is
 * something to show, an icon with its amount on the right. The first call is init, since the whole
 * layout depends on the box width it stores; it ends in setData, which can later be called alone
 * to replace the content. There the item is chosen first, because it decides how wide the message
 * may run, and the message's height in turn decides how tall the box is.
 */
#include "game/mobile/views/actions/ExploreResultDisplayObject.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/utils/Utils.h"
#include "game/shared/FittedText.h"
#include "game/shared/Texts.h"
#include "game/shared/WebAddress.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr double PADDING = 10;
constexpr double ICON_SIZE = 75;
// With PADDING above and below, an item's box is at least 90 + 20 = 110 high. The icon ends at 10
// + 75 = 85 and the amount ends 25 lower, at 110, on the box's lower edge.
constexpr double HEIGHT_FOR_ITEM = 90;
constexpr double AMOUNT_BELOW_ICON = 25;
constexpr double OUTLINE_WIDTH = 2;
constexpr double CORNER_RADIUS = 7;

struct BoxColors {
    Color outline;
    Color fill;
};

// A type that matches none of the three, BORING included, gets one grey for both colours, so its
// outline does not stand out.
BoxColors colorsOf(double type) {
    if (type == ExploreResultDisplayObject::SCAVENGE_RESULT_TERRIBLE)
        return {0xBD3618, 0x5D1F0B};
    if (type == ExploreResultDisplayObject::SCAVENGE_RESULT_GOOD)
        return {0x1A521A, 0x102E0E};
    if (type == ExploreResultDisplayObject::SCAVENGE_RESULT_BAD)
        return {0x918925, 0x414013};
    return {0x252324, 0x252324};
}

/// A figure of a result that is shown in the place of an item.
struct Outcome {
    std::string_view key;
    std::string_view kind;
    std::string_view image;
    bool showsAmount = true;
};

/// In order of precedence.
constexpr Outcome OUTCOMES[] = {
    {"mugged", "mugged", "/images/explore/mug.png"},
    {"exp", "exp", "/images/explore/exp.png"},
    {"jail", "jailed", "/images/explore/jail.png", false},
    {"damage", "damage", "/images/explore/hospital.png"},
};

// The first outcome above zero wins: a result with both "mugged" and "exp" shows the mugging
// alone. Without any, the result's own item is passed on, which need not be a record.
Value itemOf(const Value& result) {
    for (const Outcome& outcome : OUTCOMES)
        if (const double amount = result[outcome.key].toNumber(); amount > 0)
            return Value::record({{"image", webAddress(outcome.image)},
                                  {"quantity", outcome.showsAmount ? amount : 0},
                                  {"kind", outcome.kind}});
    return result["item"];
}

std::string amountText(const Value& item) {
    const std::string kind = item["kind"].toText();
    std::string amount = Utils::formatCommas(item["quantity"]);
    if (item["name"] == "Cash" || kind == "mugged")
        amount.insert(amount.begin(), '$');
    if (kind == "damage")
        return amount + " dmg";
    return kind == "exp" ? amount + " exp" : amount;
}

} // namespace

void ExploreResultDisplayObject::construct() {
    Sprite::construct();
    loadSymbol("ExploreResultDisplayObject");
    _txtResults = child<TextField>("txtResults");
    _txtResults->setAutoSize(TextField::AutoSize::Left);
    _txtQuantity = child<TextField>("txtQuantity");
    setCacheAsBitmap(true);
}

void ExploreResultDisplayObject::init(const Ref<ImageLoader>& imageLoader, const Value& result, double appWidth) {
    _imageLoader = imageLoader;
    _boxWidth = appWidth - 2 * PADDING;
    _txtResults->setPosition(PADDING, PADDING);
    setData(result);
}

void ExploreResultDisplayObject::setData(const Value& result) {
    _data = result;
    const Value item = itemOf(result);
    const bool hasItem = item.isRecord();
    // For an appWidth of 320 the box is 300 wide and the icon starts at 215, so the message gets
    // 195 and ends at 205, 10 short of the icon. Without an item it gets 280.
    _txtResults->setWidth((hasItem ? iconBounds().x : _boxWidth) - 2 * PADDING);
    _txtResults->setText(withQuotesRestored(result["msg"].toText()));
    // The text's height counts only once its width and text are set, so the box is drawn after
    // both.
    drawBox(std::max(hasItem ? HEIGHT_FOR_ITEM : 0, _txtResults->height()));

    removeChild(std::exchange(_icon, nullptr));
    // A single item shows no number, and neither does jail, whose quantity itemOf sets to 0.
    _txtQuantity->setVisible(item["quantity"].toNumber() > 1);
    _txtQuantity->setY(0); // Even hidden it counts for the row's height.
    if (hasItem) {
        _data.set("item", item);
        showItem(item);
    }
}

Rect ExploreResultDisplayObject::iconBounds() const {
    return {_boxWidth - PADDING - ICON_SIZE, PADDING, ICON_SIZE, ICON_SIZE};
}

void ExploreResultDisplayObject::drawBox(double contentHeight) {
    const BoxColors colors = colorsOf(_data["type"].toNumber());
    const Rect box{0, 0, _boxWidth, contentHeight + 2 * PADDING};
    graphics().clear();
    // The path is pulled in by 1, half the outline's width, so that the line's outer half stays
    // inside the box.
    graphics().drawRoundRect(box.grown(-OUTLINE_WIDTH / 2), CORNER_RADIUS, {colors.fill},
                             {OUTLINE_WIDTH, colors.outline});
}

void ExploreResultDisplayObject::showItem(const Value& item) {
    const Rect bounds = iconBounds();
    setFittedText(_txtQuantity, amountText(item), ICON_SIZE + PADDING, 20);
    _txtQuantity->setPosition(bounds.center().x - _txtQuantity->width() / 2,
                              bounds.bottom() + AMOUNT_BELOW_ICON - _txtQuantity->height());
    _icon = create<RemoteImage>(bounds, RemoteImage::Fit::Stretch);
    // Taking the amount's own index puts the icon beneath it, so the picture cannot cover the
    // number.
    addChildAt(_icon, childIndex(_txtQuantity));
    _icon->load(_imageLoader.lock(), item["image"].toText());
}

} // namespace corvane
