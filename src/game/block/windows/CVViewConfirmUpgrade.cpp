/*
 * Fills a confirmation with the time and costs of one upgrade. `setUpgradeData()` can be called
 * again for another building, since the texts are overwritten and the old cost displays removed.
 */
#include "game/block/windows/CVViewConfirmUpgrade.h"

#include "framework/utils/Utils.h"
#include "game/block/data/BuildingData.h"
#include "game/block/data/CorvaneBlockSystem.h"
#include "game/block/widgets/CostDisplay.h"

namespace corvane {
namespace {

constexpr double ICON_GAP = 15;
constexpr int COLUMNS = 3;
constexpr double COSTS_TOP = 75;
constexpr Point COST_STEP{124, 53};

} // namespace

void CVViewConfirmUpgrade::construct() {
    CVViewConfirmation::construct();
    _txtCost = child<TextField>("txtCost");
    _txtTime = child<TextField>("txtTime");
    _icon = child("icon");
    _holder = addChild(create<Sprite>(), "costs");
}

void CVViewConfirmUpgrade::setUpgradeData(const BuildingData& building) {
    showTime(building.upgrade_time);
    showCosts(building.upgradeCosts());
}

// Centres icon and time as a pair on the cost field. With that field 200 wide at x 0, a time 80
// wide and an icon 25 wide, the icon takes 40 of room: the time goes to 80, the icon to 40, and
// the pair spans 40 to 160.
void CVViewConfirmUpgrade::showTime(double minutes) {
    _txtTime->setText(Utils::formatSeconds(minutes * CorvaneBlockSystem::SECONDS_PER_MINUTE, 2));
    const double iconRoom = _icon->width() + ICON_GAP;
    _txtTime->setX(_txtCost->x() + (_txtCost->width() - _txtTime->width() + iconRoom) / 2);
    _icon->setX(_txtTime->x() - iconRoom);
}

void CVViewConfirmUpgrade::showCosts(const std::vector<Cost>& costs) {
    _txtCost->setText("No cost");
    _txtCost->setVisible(costs.empty());
    _holder->removeAllChildren();
    // Measured while the holder is empty, so that the costs cannot widen what they are centred in.
    const double modalWidth = localBounds().width;
    for (const Cost& cost : costs) {
        // The count before adding is the new display's index. The fifth cost finds 4, so it gets
        // row 1, column 1, at (124, 128).
        const int row = _holder->numChildren() / COLUMNS;
        const int column = _holder->numChildren() % COLUMNS;
        const auto display = _holder->addChild(create<CostDisplay>(imageLoader));
        display->setData(cost);
        display->setPosition(COST_STEP.x * column, COSTS_TOP + COST_STEP.y * row);
    }
    _holder->setX((modalWidth - _holder->width()) / 2);
}

} // namespace corvane
