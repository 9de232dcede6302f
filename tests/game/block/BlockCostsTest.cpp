/*
 * Checks which building costs are shown and where, for a plan and for an upgrade. Both tests feed
 * a data record to the view, then collect the CostDisplay children of its holder with their
 * amounts and positions. Comparing that whole list at once covers order, spacing and the skipping
 * of zero costs together.
 */
#include "framework/common/utils/ImageLoader.h"
#include "game/block/data/BuildingData.h"
#include "game/block/widgets/CostDisplay.h"
#include "game/block/windows/DetailPlan.h"
#include "game/mobile/views/places/block/ViewModalConfirmUpgrade.h"
#include "platform/display/TextField.h"
#include "support/PlatformTest.h"

namespace corvane {
namespace {

using Shown = std::vector<std::pair<std::string, Point>>;

/// The amount and the place of each cost display in the holder, in the order of drawing.
Shown costsIn(const Sprite& holder) {
    Shown shown;
    // Only direct children are looked at, and those of another type, such as labels, are passed
    // over.
    for (const auto& child : holder.children())
        if (const auto cost = std::dynamic_pointer_cast<CostDisplay>(child))
            shown.emplace_back(cost->child<TextField>("txtAmount")->text(), cost->position());
    return shown;
}

class BlockCosts : public PlatformTest {
protected:
    // The body runs after the members below have been built, so both exist here. The modal gets
    // its loader before a test hands it any upgrade data.
    BlockCosts() { modal->imageLoader = loader; }

    void showUpgrade(Value::Members record) { modal->setUpgradeData(BuildingData(Value::record(std::move(record)))); }

    std::string text(std::string_view field) const { return modal->child<TextField>(field)->text(); }

    Ref<ImageLoader> loader = create<ImageLoader>();
    Ref<ViewModalConfirmUpgrade> modal = stage->addChild(create<ViewModalConfirmUpgrade>());
};

TEST_F(BlockCosts, APlanStacksItsCostsUpwardUnderTheirLabel) {
    const auto detail = create<DetailPlan>(
        loader,
        PlanData(Value::record(
            {{"build_steel", 1}, {"build_lumber", 2}, {"build_glass", 3}, {"build_bricks", 4}, {"build_cash", 500}})));
    // Cash stands lowest at 102 and each further cost is 43 higher: 59, 16, -27, -70. The order is
    // fixed by the kind of cost, not by the record.
    EXPECT_EQ(
        costsIn(*detail),
        (Shown{{"$500", {16, 102}}, {"x 4", {16, 59}}, {"x 3", {16, 16}}, {"x 2", {16, -27}}, {"x 1", {16, -70}}}));
    const double labelHeight = detail->child<TextField>("txtCostToBuild")->height();
    // The label sits 15 above the topmost cost, so it has to move up as the stack grows.
    EXPECT_DOUBLE_EQ(detail->costLabelY(), -70 - labelHeight - 15);

    // A cash cost of 0 gives no display, and the label falls back to the place it would have above
    // a single cost at 102.
    const auto free = create<DetailPlan>(loader, PlanData(Value::record({{"build_cash", 0}})));
    EXPECT_EQ(costsIn(*free), Shown{});
    EXPECT_DOUBLE_EQ(free->costLabelY(), 102 - labelHeight - 15);
}

TEST_F(BlockCosts, AnUpgradeShowsItsTimeAndItsCostsThreeToARow) {
    // The time is in minutes, so 150 gives 2 hours 30 minutes. Bricks cost 0 and leave no gap:
    // glass takes the second column. Columns are 124 apart, and the fourth cost starts a new row
    // 53 lower.
    showUpgrade({{"upgrade_time", 150},
                 {"upgrade_steel", 7},
                 {"upgrade_bricks", 0},
                 {"upgrade_cash", 1'500'000},
                 {"upgrade_lumber", "12"},
                 {"upgrade_glass", 3}});
    const auto holder = modal->child("costs");
    EXPECT_EQ(costsIn(*holder),
              (Shown{{"$1.5 mil", {0, 75}}, {"x 3", {124, 75}}, {"x 12", {248, 75}}, {"x 7", {0, 128}}}));
    EXPECT_EQ(text("txtTime"), "2 hours 30 minutes");
    EXPECT_FALSE(modal->child<TextField>("txtCost")->visible());
    // The holder is centred by its present width, so its x depends on how many columns are filled.
    EXPECT_DOUBLE_EQ(holder->x(), (modal->localBounds().width - holder->width()) / 2);

    // The same holder is read again, so the earlier costs must have been removed from it, and the
    // "No cost" text, hidden until now, has to appear.
    showUpgrade({{"upgrade_time", 0}});
    EXPECT_EQ(costsIn(*holder), Shown{});
    EXPECT_EQ(text("txtTime"), "0 seconds");
    EXPECT_TRUE(modal->child<TextField>("txtCost")->visible());
    EXPECT_EQ(text("txtCost"), "No cost");
}

} // namespace

} // namespace corvane
