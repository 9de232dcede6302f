/*
 * Tests the editor's small controls on a bare stage: category buttons with their tiles, colour
 * swatches and the offset slider. A tap goes in at stage coordinates through the pointer, changes
 * the layer, and is then checked on both sides, in the layer's data and in the markers of the
 * tiles. showCategory() has to run before tile() or markers(), because it creates the layer and
 * button they use.
 */
#include "game/surgeon/SurgeonData.h"
#include "game/surgeon/model/ElementLayer.h"
#include "game/surgeon/widgets/ElementLayerButtonCVMobile.h"
#include "game/surgeon/widgets/ElementObjectFileButtonCVMobile.h"
#include "game/surgeon/widgets/ElementSlider.h"
#include "game/surgeon/widgets/ElementTile.h"
#include "platform/display/Bitmap.h"
#include "support/PlatformTest.h"

namespace corvane {
namespace {

using namespace surgeon_data;

// The layer and its button are kept as members so that a test can change the look from either end
// and compare the other.
class AvatarWidgetsTest : public PlatformTest {
protected:
    /// A category of the elements 1, 2 and 3, with its tiles in a row on the stage.
    void showCategory(const Value::Members& changes) {
        hats = create<ElementLayer>(layer(1, changes), Value::list({element(1, 2), element(2), element(3)}));
        button = create<ElementLayerButtonCVMobile>(hats);
        // Each tile is added before the children are counted, so on an empty stage the tiles land
        // at 0, 100, 200 and so on. The gap lets a tap on the middle of one tile reach that tile
        // alone.
        for (const auto& tile : button->elementTiles)
            stage->addChild(tile)->setX(100.0 * (stage->numChildren() - 1));
    }

    // The middle is taken in the target's own coordinates and then converted, so this works
    // wherever the target stands.
    void tap(const Ref<Sprite>& target) { pointer.tap(target->localToGlobal(target->localBounds().center())); }
    // A category that may be empty has the none tile at index 0, which moves element 1 to index 1.
    // In a required category for one item, element 1 is at index 0.
    Ref<ElementTile> tile(std::size_t index) { return button->elementTiles.at(index); }

    /// "x" for each tile that shows its marker, "-" for the others.
    std::string markers() {
        std::string shown;
        for (const auto& each : button->elementTiles)
            shown += each->mcElementSelected->visible() ? 'x' : '-';
        return shown;
    }

    Ref<ElementLayer> hats;
    Ref<ElementLayerButton> button;
};

TEST_F(AvatarWidgetsTest, TheElementOfARequiredLayerCanBeChangedButNotRemoved) {
    showCategory({});
    tap(tile(0));
    tap(tile(2));
    // A second tap on the chosen tile would remove the element if this layer could be empty. Here
    // it must change nothing.
    tap(tile(2));
    EXPECT_EQ(markers(), "--x");
    EXPECT_EQ(hats->getData(), entry({30}));
    EXPECT_EQ(button->activeTile, tile(2));
}

TEST_F(AvatarWidgetsTest, AMultiItemLayerTogglesUpToItsLimitAndTheNoneTileEmptiesIt) {
    // A limit of two items brings the none tile, so the markers have four places and tile(2)
    // stands for element 2.
    showCategory({{"max_items", 2}});
    int refusals = 0;
    button->addEventListener(ElementLayerButton::MAX_ITEMS_SELECTED, call([&] { ++refusals; }));
    hats->setPreset(entry({20, 10}));
    EXPECT_EQ(button->activeTile, tile(2));

    // Two elements are chosen already. The third is refused with an event, and neither the markers
    // nor the active tile may move.
    tap(tile(3));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(markers(), "-xx-");
    EXPECT_EQ(button->activeTile, tile(2));

    tap(tile(1));
    // Element 2 is still chosen, but no tile is active after one has been taken off. The free
    // place then lets element 3 in.
    EXPECT_FALSE(button->activeTile);
    tap(tile(3));
    EXPECT_EQ(markers(), "--xx");
    EXPECT_EQ(hats->getData(), entry({20, 30}));

    tap(tile(0));
    // The none tile does not mark itself, so all four places are empty.
    EXPECT_EQ(markers(), "----");
    EXPECT_FALSE(button->activeTile);
    EXPECT_TRUE(button->selectedTiles.empty());
}

TEST_F(AvatarWidgetsTest, AThumbnailIsShrunkIntoItsBoxButNeverEnlarged) {
    showCategory({});
    pictures->deliver(thumbnailOf(1), ScriptedPictures::plainPicture(200, 100));
    pictures->deliver(thumbnailOf(2), ScriptedPictures::plainPicture(40, 30));
    // The picture of 200 by 100 is scaled to a width of 67, which makes its height 33.5, and that
    // ends as 33. The one of 40 by 30 fits already and keeps its size, at the same corner.
    EXPECT_EQ(tile(0)->child<Bitmap>("thumbnail")->bounds(), (Rect{12.5, 12.5, 67, 33}));
    EXPECT_EQ(tile(1)->child<Bitmap>("thumbnail")->bounds(), (Rect{12.5, 12.5, 40, 30}));
}

TEST_F(AvatarWidgetsTest, ALongCategoryNameShrinksToFit) {
    showCategory({{"name", "Distinguishing features"}});
    EXPECT_LE(button->txtLabel->textWidth(), 84);
    // The lower bound makes sure that the name was only shrunk as far as needed, not cut short or
    // made tiny.
    EXPECT_GT(button->txtLabel->textWidth(), 70);
}

TEST_F(AvatarWidgetsTest, ASwatchShowsItsColourUnlessThatIsBadAndFetchesItsPicture) {
    const Value record = element(1, 2);
    // The letter G is no hex digit, so the second file has no usable colour.
    record["files"].at(1).set("color", "12345G");
    const auto hat = create<ElementObject>(record);
    const auto good = stage->addChild(create<ElementObjectFileButtonCVMobile>(hat->files()[0]));
    const auto bad = stage->addChild(create<ElementObjectFileButtonCVMobile>(hat->files()[1]));
    bad->setX(100);

    EXPECT_EQ(colorAt(44, 44), 0xFF0000U);
    // The swatch stands 100 to the right. At its middle the colour equals that of an empty spot on
    // the stage, so nothing was painted.
    EXPECT_EQ(colorAt(144, 44), colorAt(300, 44));
    // Making the swatches is enough to request both pictures, though no layer has chosen either
    // file.
    EXPECT_EQ(pictures->requested, (std::vector{imageOf(10), imageOf(11)}));

    // A swatch without a colour can still be the active one and takes the marker over.
    hat->setActiveFile(11);
    EXPECT_FALSE(good->mcElementFileSelected->visible());
    EXPECT_TRUE(bad->mcElementFileSelected->visible());
}

TEST_F(AvatarWidgetsTest, TheSliderReportsWhileHeldStopsAtItsEndsAndReturnsToZero) {
    const auto slider = stage->addChild(create<ElementSlider>());
    // With two numbers this places the slider on the stage. The call with one number further down
    // sets its offset instead.
    slider->setPosition(100, 300);
    std::vector<double> offsets;
    slider->addEventListener(ElementSlider::POSITION_CHANGED,
                             call([&] { offsets.push_back(slider->positionToOffset()); }));

    // Setting the offset by code is not reported, which is why the list at the end begins with 12
    // and not with 10.
    slider->setPosition(10);
    EXPECT_EQ(slider->positionToOffset(), 10);
    // The press lands 60 below the slider's origin at y 300 and gives 12, so a step is five pixels
    // high.
    pointer.press({110, 360});
    clock.advance(100);
    pointer.move({300, 700});
    clock.advance(100);
    pointer.move({0, 0});
    pointer.release({0, 0});
    // The pointer was far to the left and 300 above the origin. The button keeps to its track at x
    // 0 and stops at -90.5, which is reported as -18.
    EXPECT_EQ(slider->elementSliderButton->position(), (Point{0, -90.5}));
    clock.advance(1000);
    // The button for the default offset reports its change like a drag does, which adds the final
    // 0.
    tap(slider->btnDefault);
    EXPECT_EQ(offsets, (std::vector<double>{12, 18, -18, 0}));
}

} // namespace
} // namespace corvane
