/*
 * Fills the art of one snack row from an item record. The id and the image are set once by init,
 * which leaves the texts to updateData, so that a later record can refresh them without loading
 * the image again. The button uses nothing up by itself: it dispatches EVENT_PURCHASED, and a
 * listener can read the row's public fields.
 */
#include "game/mobile/views/actions/SnackBarDisplayObject.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/utils/Utils.h"
#include "game/mobile/TabButton.h"
#include "game/shared/AbridgedText.h"
#include "game/shared/FittedText.h"

namespace corvane {

void SnackBarDisplayObject::construct() {
    Sprite::construct();
    loadSymbol("SnackBarDisplayObject");
    child<RemoteImage>("image")->setFit(RemoteImage::Fit::Stretch);
    TabButton::fromArt(*this, "btnBuy", {106, 42, 20}, "USE", callback(this, &SnackBarDisplayObject::onUse));
    setCacheAsBitmap(true);
}

void SnackBarDisplayObject::init(const Value& item, const Ref<ImageLoader>& imageLoader) {
    itemID = item["id"].toInt32();
    imgURL = item["image"].toText();
    child<RemoteImage>("image")->load(imageLoader, imgURL);
    updateData(item);
}

void SnackBarDisplayObject::updateData(const Value& item) {
    itemName = item["name"].toText();
    setFittedText(child<TextField>("txtName"), itemName, 230, 24);
    setAbridgedText(*child<TextField>("txtDescription"), item["use_text"].toText());
    setFittedText(child<TextField>("txtQuantity"), "x" + Utils::formatCommas(item["quantity"]), 118, 26);
}

} // namespace corvane
