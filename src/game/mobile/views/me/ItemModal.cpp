/*
 * Gives item modals their common frame: setUp() puts on the art and keeps its title and picture,
 * which setItem() then fills for each use, so setUp() has to come first.
 */
#include "game/mobile/views/me/ItemModal.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/mobile/ui/TapButton.h"
#include "game/shared/FittedText.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double TITLE_WIDTH = 410;
constexpr double TITLE_SIZE = 24;

} // namespace

void ItemModal::setUp(std::string_view symbol) {
    modal = true;
    loadSymbol(symbol);
    _txtTitle = child<TextField>("txtTitle");
    _image = optionalChild<RemoteImage>("image");
    child<TapButton>("btnClose")->init(callback(this, &ItemModal::hideMe));
}

void ItemModal::setItem(const Value& item, const Ref<ImageLoader>& loader, std::string_view title) {
    itemData = item;
    imageLoader = loader;
    setFittedText(_txtTitle, title, TITLE_WIDTH, TITLE_SIZE);
    // Art without an "image" child leaves this null, and only the title is shown.
    if (_image)
        _image->load(loader, item["image"].toText());
}

} // namespace corvane
