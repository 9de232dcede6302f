/*
 * Shows a cost as text and icon. setData picks the prefix and the icon from the cost's name, and
 * kill clears the icon again.
 */
#include "game/block/widgets/CostDisplay.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/utils/ManipulateTextField.h"
#include "framework/utils/Utils.h"
#include "game/block/data/BlockData.h"
#include "game/block/data/PlanData.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double AMOUNT_WIDTH = 65;
constexpr double AMOUNT_SIZE = 20;

// Turns a cost's name into a resource id and asks BlockData for that resource's image.
// ResourceBar::setResources files its records there by id, so the ids here have to agree with
// those of the records.
std::string iconOf(std::string_view costName) {
    for (const auto& [name, resourceId] : {std::pair{PlanData::NAME_LUMBER, 1},
                                           {PlanData::NAME_STEEL, 2},
                                           {PlanData::NAME_GLASS, 3},
                                           {PlanData::NAME_BRICKS, 4},
                                           {PlanData::NAME_CASH, 5}})
        if (name == costName)
            return BlockData::getResourceImage(resourceId);
    // A name outside the table gives an empty string, which setData hands to the icon like any
    // other.
    return {};
}

} // namespace

void CostDisplay::construct() {
    Sprite::construct();
    loadSymbol("CostDisplay");
    setCacheAsBitmap(true);
}

void CostDisplay::setData(const Cost& cost) {
    const auto txtAmount = child<TextField>("txtAmount");
    // Cash reads as "$" and the amount, other costs as "x " and the amount. The brackets are
    // needed, since + binds more tightly than the conditional.
    txtAmount->setText((cost.name == PlanData::NAME_CASH ? "$" : "x ") + Utils::formatShortNumber(cost.amount));
    ManipulateTextField::resizeMaxText(txtAmount, AMOUNT_WIDTH, AMOUNT_SIZE);
    child<RemoteImage>("icon")->load(_imageLoader, iconOf(cost.name));
}

void CostDisplay::kill() {
    child<RemoteImage>("icon")->clear();
}

} // namespace corvane
