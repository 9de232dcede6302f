/*
 * Shows a building's waiting quantity and its resource's picture, and turns a tap into a collect
 * event. The badge starts inactive and has to be switched on through setActive before it takes
 * taps. It holds its building weakly, so it does not keep the display alive.
 */
#include "game/block/map/BlockCollectToolTip.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/utils/ManipulateTextField.h"
#include "framework/utils/Utils.h"
#include "game/block/data/BlockData.h"
#include "game/block/data/CorvaneBlockSystem.h"
#include "game/block/events/BuildingEvent.h"
#include "game/block/map/BuildingDisplay.h"
#include "platform/display/InputEvents.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double INACTIVE_ALPHA = 0.4;
constexpr Color COLOR_QUANTITY = 0xFFFFFF;
constexpr double QUANTITY_WIDTH = 58;
constexpr double QUANTITY_SIZE = 17;

} // namespace

void BlockCollectToolTip::construct() {
    Sprite::construct();
    loadSymbol("BlockCollectToolTip");
    _image = child<RemoteImage>("image");
    _txtQuantity = child<TextField>("txtQuantity");
    setName("collectBadge");
    // The picture and the text take no pointer events of their own, so the badge itself is the
    // target.
    setMouseChildren(false);
    setButtonMode(true);
    setCacheAsBitmap(true);
    setActive(false);
    addEventListener(PointerEvent::CLICK, this, &BlockCollectToolTip::onClick);
}

void BlockCollectToolTip::setTargetBuilding(const Ref<BuildingDisplay>& building) {
    _targetBuilding = building;
    const BuildingData& record = building->buildingData();
    _txtQuantity->setText("x" + Utils::formatCommas(record.current_capacity));
    // Red also when the record lacks a capacity, because isFull is true for NaN.
    _txtQuantity->setTextColor(record.isFull() ? BlockData::COLOR_ERROR : COLOR_QUANTITY);
    ManipulateTextField::resizeMaxText(_txtQuantity, QUANTITY_WIDTH, QUANTITY_SIZE);
    _image->load(_imageLoader, CorvaneBlockSystem::resourceImageById(record.resource));
}

void BlockCollectToolTip::setActive(bool active) {
    // There is no separate flag: active() reads this setting back.
    setMouseEnabled(active);
    setAlpha(active ? 1 : INACTIVE_ALPHA);
}

void BlockCollectToolTip::onClick() {
    // Must come before the dispatch. The map's listener may switch the badge on again during it,
    // after a drag, and a later call here would undo that.
    setActive(false);
    dispatchEvent(BuildingEvent(BuildingEvent::EVENT_COLLECT_CLICKED, _targetBuilding.lock()));
}

} // namespace corvane
