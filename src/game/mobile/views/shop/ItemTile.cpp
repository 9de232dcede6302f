/*
 * Fills a tile's name, description and picture from a record, and fits the texts into the places
 * meant for them. construct finds the fields and measures the description's box, so it has to run
 * before the other methods.
 */
#include "game/mobile/views/shop/ItemTile.h"

#include "framework/common/utils/RemoteImage.h"
#include "game/mobile/data/Amounts.h"
#include "game/shared/FittedText.h"
#include "game/shared/WrappedText.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double NAME_WIDTH = 122;
constexpr double NAME_SIZE = 20;
constexpr double NAME_BOTTOM = 130;
constexpr double SMALLEST_DESCRIPTION_SIZE = 11;

} // namespace

void ItemTile::construct() {
    Sprite::construct();
    txtName = child<TextField>("txtName");
    txtDescription = child<TextField>("txtDescription");
    _image = child<RemoteImage>("image");
    // Measured before any text is set, because setDescription later moves the field and its bounds
    // stop being the box.
    _descriptionBox = txtDescription->bounds();
    setCacheAsBitmap(true);
}

void ItemTile::setRecord(const Value& record, const Ref<ImageLoader>& loader) {
    data = record;
    itemID = record["id"].toInt32();
    itemName = record["name"].toText();
    itemType = record["type"].toText();
    quantity = amountOf(record["quantity"]);
    showName();
    _image->load(loader, record["image"].toText());
}

void ItemTile::showName() {
    setFittedText(txtName, itemName, NAME_WIDTH, NAME_SIZE);
    // Holds the lower edge still: a field 30 high gets y 100, one 24 high gets 106.
    txtName->setY(NAME_BOTTOM - txtName->height());
}

void ItemTile::setDescription(std::string_view text) {
    txtDescription->setText(text);
    fitWrappedText(*txtDescription, _descriptionBox.height, txtDescription->fontSize(), SMALLEST_DESCRIPTION_SIZE);
    // Centres the text vertically: 40 of text in a box of 60 moves down by 10.
    txtDescription->setY(_descriptionBox.y + (_descriptionBox.height - txtDescription->height()) / 2);
}

Callback ItemTile::raiser(EventType<> type) {
    return callback(this, [type](ItemTile& tile) { tile.dispatchEvent(type); });
}

} // namespace corvane
