/*
 * Feeds upgrade records to the confirmation modal and checks the texts and layout it draws. `show`
 * wraps the members as a `BuildingData` and hands it to the modal, and `costs` and `text` read the
 * result back from the modal's children.
 */
#include "game/mobile/views/places/block/ViewModalConfirmUpgrade.h"

#include "framework/common/utils/ImageLoader.h"
#include "game/block/data/BuildingData.h"
#include "platform/display/TextField.h"
#include "support/PlatformTest.h"

namespace corvane {
namespace {

class UpgradeConfirmation : public PlatformTest {
protected:
    UpgradeConfirmation() { modal->imageLoader = create<ImageLoader>(); }

    void show(Value::Members record) { modal->setUpgradeData(BuildingData(Value::record(std::move(record)))); }

    std::vector<std::pair<std::string, Point>> costs() const {
        std::vector<std::pair<std::string, Point>> shown;
        for (const auto& display : modal->child("costs")->children())
            shown.emplace_back(std::dynamic_pointer_cast<Sprite>(display)->child<TextField>("txtAmount")->text(),
                               display->position());
        return shown;
    }

    std::string text(std::string_view field) const { return modal->child<TextField>(field)->text(); }

    // Initialized before the constructor body runs, which is why that body can already set the
    // image loader.
    Ref<ViewModalConfirmUpgrade> modal = stage->addChild(create<ViewModalConfirmUpgrade>());
};

TEST_F(UpgradeConfirmation, ShowsTheTimeAndTheCostsThreeToARow) {
    show({{"upgrade_time", 150},
          {"upgrade_steel", 7},
          {"upgrade_bricks", 0},
          {"upgrade_cash", 1'500'000},
          {"upgrade_lumber", "12"},
          {"upgrade_glass", 3}});
    using Shown = std::vector<std::pair<std::string, Point>>;
    // The row order is the modal's, not the record's, and the zero bricks are left out. Columns
    // are 124 apart, so the fourth cost starts a row at y 128.
    EXPECT_EQ(costs(), (Shown{{"$1.5 mil", {0, 75}}, {"x 3", {124, 75}}, {"x 12", {248, 75}}, {"x 7", {0, 128}}}));
    EXPECT_EQ(text("txtTime"), "2 hours 30 minutes");
    EXPECT_FALSE(modal->child<TextField>("txtCost")->visible());
    const auto holder = modal->child("costs");
    EXPECT_DOUBLE_EQ(holder->x(), (modal->localBounds().width - holder->width()) / 2);

    // A second record on the same modal must clear the four earlier costs.
    show({{"upgrade_time", 0}});
    EXPECT_EQ(costs(), Shown{});
    EXPECT_EQ(text("txtTime"), "0 seconds");
    EXPECT_TRUE(modal->child<TextField>("txtCost")->visible());
    EXPECT_EQ(text("txtCost"), "No cost");
}

} // namespace

} // namespace corvane
