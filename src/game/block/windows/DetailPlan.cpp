/*
 * Presents one fixed plan and keeps a single piece of changing state, whether it is flipped.
 * `construct()` writes the texts, stacks the costs upward from a fixed lowest row, then applies
 * the unflipped state. Both events carry no data, so a listener reads `data()` and `flipped()`
 * from here.
 */
#include "game/block/windows/DetailPlan.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/mobile/ui/TapButton.h"
#include "framework/utils/ManipulateTextField.h"
#include "framework/utils/Utils.h"
#include "game/block/data/CorvaneBlockSystem.h"
#include "game/block/widgets/CostDisplay.h"
#include "game/shared/WrappedText.h"
#include "platform/data/Number.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double NAME_WIDTH = 174;
constexpr double NAME_SIZE = 20;
constexpr double DESCRIPTION_HEIGHT = 66;
constexpr Point FIRST_COST{16, 102};
constexpr double COST_STEP = 43;
constexpr double LABEL_GAP = 15;

// A resource takes precedence over a modified stat, the reverse of the order in DetailBuilding.
std::string descriptionOf(const PlanData& plan) {
    if (plan.hasResource())
        return "Brings " + numberToText(plan.resource_quantity) + " " +
               CorvaneBlockSystem::resourceNameById(plan.resource) + "\nevery " +
               Utils::formatSeconds(plan.resource_interval * CorvaneBlockSystem::SECONDS_PER_MINUTE);
    return plan.modifies_stat.empty() ? "Brings nothing." : plan.statText();
}

// Moves the top by as much as the height grows, so the bottom edge stays put. A negative distance
// lowers the top instead.
void stretchUpward(DisplayObject& object, double distance) {
    object.setHeight(object.height() + distance);
    object.setY(object.y() - distance);
}

} // namespace

void DetailPlan::construct() {
    Sprite::construct();
    loadSymbol("DetailPlan");
    _flipCheck = child<TapButton>("flipCheck");
    _flipCheck->init(callback(this, &DetailPlan::toggleFlip));
    child<TapButton>("btnBeginBuild")->init(callback(this, &DetailPlan::beginBuild));
    loadImage(_data.imageURL());
    writeTexts();
    layOutCosts();
    // Also raises EVENT_FLIP_UPDATED, so the event goes out once during construction, before any
    // tap.
    setFlipped(false);
}

void DetailPlan::loadImage(const std::string& url) {
    child("mirror")->child<RemoteImage>("picture")->load(_imageLoader, url);
}

void DetailPlan::writeTexts() {
    const auto txtName = child<TextField>("txtName");
    txtName->setText(_data.name);
    ManipulateTextField::resizeMaxText(txtName, NAME_WIDTH, NAME_SIZE);
    const auto txtDescription = child<TextField>("txtDescription");
    txtDescription->setText(descriptionOf(_data));
    fitWrappedText(*txtDescription, DESCRIPTION_HEIGHT, txtDescription->fontSize());
    const double buildSeconds = _data.build_time * CorvaneBlockSystem::SECONDS_PER_MINUTE;
    child<TextField>("txtBuild")->setText(Utils::formatSeconds(buildSeconds, 2, true));
}

void DetailPlan::layOutCosts() {
    // Ends as the y of the highest cost, and stays at the first row when there are none.
    double top = FIRST_COST.y;
    for (int row = 0; const Cost& cost : _data.buildCosts()) {
        // Three costs land at y 102, 59 and 16.
        top = FIRST_COST.y - COST_STEP * row++;
        const auto display = addChild(create<CostDisplay>(_imageLoader));
        display->setData(cost);
        display->setPosition(FIRST_COST.x, top);
    }
    _txtCostToBuild = child<TextField>("txtCostToBuild");
    _txtCostToBuild->setY(top - _txtCostToBuild->height() - LABEL_GAP);
    const auto costBG = child("costBG");
    // How far the background must rise for its top to sit one gap above the label. With two costs
    // and a label 20 high, the label is at 59 - 20 - 15 = 24 and the top belongs at 9; a
    // background starting at 50 grows by 41. The frame gets the same growth and so keeps its
    // offset.
    const double growth = costBG->y() - (costLabelY() - LABEL_GAP);
    stretchUpward(*costBG, growth);
    stretchUpward(*child("costFrame"), growth);
}

// Applies the state in full even if it is unchanged, and raises the event each time. The plan's
// own width and height stay as they are: a 2 by 3 plan merely reads "3x2" when flipped.
void DetailPlan::setFlipped(bool flipped) {
    _flipped = flipped;
    // The box behind the check is part of the window, and the check takes taps while it is transparent.
    _flipCheck->setAlpha(flipped ? 1 : 0);
    child("mirror")->setScaleX(flipped ? -1 : 1);
    const std::string width = numberToText(_data.width);
    const std::string height = numberToText(_data.height);
    child<TextField>("txtSize")->setText(flipped ? height + "x" + width : width + "x" + height);
    dispatchEvent(EVENT_FLIP_UPDATED);
}

} // namespace corvane
