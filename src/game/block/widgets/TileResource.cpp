/*
 * Fills a tile with a resource's name, amount and picture. setData does all three, while
 * setQuantity can be called alone, as ResourceBar does when only amounts change. Construction
 * needs no record, since ResourceBar also makes a tile just to measure it.
 */
#include "game/block/widgets/TileResource.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/utils/ManipulateTextField.h"
#include "framework/utils/Utils.h"
#include "game/block/data/CorvaneBlockSystem.h"
#include "game/shared/AbridgedText.h"
#include "game/shared/FittedText.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double TEXT_WIDTH = 90;
constexpr double NAME_SIZE = 18;
/// Between the picture and the next tile.
constexpr double NAME_ROOM = 63;
constexpr double QUANTITY_SIZE = 24;

} // namespace

void TileResource::construct() {
    Sprite::construct();
    loadSymbol("TileResource");
    setCacheAsBitmap(true);
}

void TileResource::setData(const Ref<ImageLoader>& imageLoader, const Value& record) {
    const auto txtName = child<TextField>("txtName");
    setFittedText(txtName, record["name"].toText(), TEXT_WIDTH, NAME_SIZE);
    // Starts again from the full name, now with a room of 63 instead of 90.
    setAbridgedText(*txtName, record["name"].toText(), NAME_ROOM);
    setQuantity(record["amount"].toNumber());
    child<RemoteImage>("picture")->load(imageLoader, CorvaneBlockSystem::resourcePrefix() + record["image"].toText());
}

void TileResource::setQuantity(double quantity) {
    // Kept as given, so quantity() does not depend on the text.
    _quantity = quantity;
    const auto txtQuantity = child<TextField>("txtQuantity");
    // Written out with separators, not shortened as in CostDisplay.
    txtQuantity->setText(Utils::formatCommas(quantity));
    ManipulateTextField::resizeMaxText(txtQuantity, TEXT_WIDTH, QUANTITY_SIZE);
}

} // namespace corvane
