/*
 * Tests the data side of the avatar editor without its screens: layers, the collection that sorts
 * them, and the preset that stores a look. A look goes into a layer through setPreset() and comes
 * out through getData(), and both use the form that entry() builds, an offset with a list of
 * files. Layers that depend on others are joined by follow(), after which a choice in the master
 * travels on by itself. Pictures are delivered or failed by hand, so loading happens exactly when
 * a test says so.
 */
#include "framework/utils/Utils.h"
#include "game/surgeon/SurgeonData.h"
#include "game/surgeon/model/ElementLayer.h"
#include "game/surgeon/model/ElementLayerCollection.h"
#include "game/surgeon/model/UserPreset.h"
#include "support/PlatformTest.h"

namespace corvane {
namespace {

using namespace surgeon_data;

// makeLayer() gives a layer its settings and its elements separately, as the service sends them in
// two parts of its reply.
class AvatarModelTest : public PlatformTest {
protected:
    static Ref<ElementLayer> makeLayer(int id, Value::List elements, const Value::Members& changes = {}) {
        return create<ElementLayer>(layer(id, changes), Value::list(std::move(elements)));
    }

    // The ids are joined without a separator, so the layers under test need ids of one digit.
    static std::string idsOf(const ElementLayerCollection::Layers& layers) {
        std::string ids;
        for (const auto& each : layers)
            ids += each->id;
        return ids;
    }
};

TEST_F(AvatarModelTest, LayersAreListedByOrderAndDrawnByPosition) {
    ElementLayerCollection layers;
    // Numbers arrive as text in some records. Compared as text, "10" would come before 9 and put
    // this layer first in the list instead of last.
    layers.addLayer(makeLayer(1, {element(1)}, {{"display_order", "10"}, {"position", "2"}}));
    layers.addLayer(makeLayer(2, {element(2)}, {{"display_order", 9}, {"position", 2}}));
    layers.addLayer(makeLayer(3, {element(3)}, {{"display_order", 9}, {"position", "10"}}));
    layers.addLayer(makeLayer(4, {element(4)}, {{"depends_on", 1}, {"position", 5}}));
    layers.addLayer(makeLayer(5, {element(5, 0)}, {{"position", "deep"}}));
    layers.addLayer(makeLayer(6, {element(6)}, {{"display_order", 9}, {"position", 2}}));

    // The id 1 is taken, so the second layer is refused and the lists below show the id once.
    EXPECT_FALSE(layers.addLayer(makeLayer(1, {element(9)})));
    // Layers 3, 2 and 6 share the order 9 and stand as they are drawn, before layer 1 with 10.
    // Layer 4 is left out because it depends on another, and layer 5 because its element has no
    // files.
    EXPECT_EQ(idsOf(layers.visibleLayers()), "3261");
    // The highest position comes first, so it is painted first and ends up at the back. Layers 1,
    // 2 and 6 tie at 2 and keep the order of adding. Layer 5, whose position is no number, goes
    // last.
    EXPECT_EQ(idsOf(layers.getLayersByPosition()), "341265");
    EXPECT_EQ(layers.getLayerByName("Layer 4"), layers.getLayerByID("4"));
}

TEST_F(AvatarModelTest, APresetChoosesWhatExistsAndIsSavedInElementOrder) {
    const Value heavy = element(3);
    heavy.set("element_weight", "5");
    const auto hats = makeLayer(1, {element(1, 3), element(2, 2), heavy});

    // Element 9 does not exist, so 99 is dropped. Element 2 exists but has no file 27 and falls
    // back to its first, 20. All three choices stay, although max_items is 1, so a preset is not
    // cut to that limit.
    hats->setPreset(entry({12, 99, 27, 30}, 6));
    // The heavier element 3 is saved first, whatever order the preset had.
    EXPECT_EQ(hats->getData(), entry({30, 12, 20}, 6));
    EXPECT_EQ(hats->current_bitmaps.size(), 3U);

    // A preset without an entry for this layer changes nothing, while an entry with no elements,
    // as below, empties it and sets its offset.
    hats->setPreset({});
    EXPECT_EQ(hats->getData(), entry({30, 12, 20}, 6));

    hats->setPreset(entry({}, -2));
    EXPECT_EQ(hats->getData(), entry({}, -2));
    EXPECT_FALSE(hats->currentElement());
}

TEST_F(AvatarModelTest, APresetBringsItsOffsetsIntoRange) {
    // The range runs from -20 to 20, and text that holds a number counts as one. A missing offset
    // or plain words become 0.
    const std::pair<Value, double> cases[] = {{35, 20}, {"-26", -20}, {7, 7}, {{}, 0}, {"high", 0}};
    for (const auto& [sent, expected] : cases) {
        const auto preset = create<UserPreset>(Value::record({{"data", Value::record({{"4", entry({}, sent)}})}}));
        EXPECT_EQ(preset->getLayer("4")["ypos"], expected);
        EXPECT_EQ(preset->data()["4"]["ypos"], expected);
        // A layer the preset does not mention gives undefined and not an empty entry, which
        // setPreset() would take as an order to clear.
        EXPECT_TRUE(preset->getLayer("5").isUndefined());
    }
}

TEST_F(AvatarModelTest, APresetThatCameWithoutDataCanBeWritten) {
    // The data is an empty list where a record is expected. Writing a layer must still leave a
    // record with the key "4".
    const auto preset = create<UserPreset>(Value::record({{"data", Value::list()}}));
    preset->setLayer("4", entry({10}));
    EXPECT_EQ(preset->data(), Value::record({{"4", entry({10})}}));
}

TEST_F(AvatarModelTest, APictureIsFetchedOnceWhenNeededAndOneThatFailsStaysTransparent) {
    const auto hats = makeLayer(1, {element(1, 2), element(2)});
    // Building a layer fetches nothing. The first request comes when an element is chosen.
    EXPECT_TRUE(pictures->requested.empty());

    hats->setPreset(entry({11}));
    // The bitmap is already in place without an image, and the picture fills it on arrival.
    EXPECT_FALSE(hats->current_bitmaps.at(0).image());
    pictures->deliver(imageOf(11));
    EXPECT_TRUE(hats->current_bitmaps.at(0).image());

    hats->setPreset(entry({20}));
    pictures->fail(imageOf(20));
    // Going back and forth after the failure must not ask again, so the list of requests below
    // holds each picture once.
    hats->setPreset(entry({11}));
    hats->setPreset(entry({20}));
    EXPECT_EQ(hats->current_bitmaps.at(0), BitmapData::transparent(368, 368));
    EXPECT_EQ(pictures->requested, (std::vector{imageOf(11), imageOf(20)}));
}

TEST_F(AvatarModelTest, ADependentLayerFollowsTheMastersElementAndColour) {
    const auto hair = makeLayer(1, {element(1, 2, 5), element(2)});
    const auto backHair = makeLayer(2, {element(5, 2)}, {{"depends_on", 1}});
    backHair->follow(hair);

    hair->setPreset(entry({11}));
    EXPECT_EQ(backHair->getData(), entry({51}));
    // The colour is changed on the element and not through the layer. The follower must hear of it
    // too and go from 51 to 50.
    hair->elements()[0]->setActiveFile(10);
    EXPECT_EQ(backHair->getData(), entry({50}));

    int reports = 0;
    backHair->addEventListener(ElementLayer::DEPENDENT_UPDATED, call([&] { ++reports; }));
    // Listening starts after the earlier changes, so the one report counted is for the arrival of
    // the follower's picture.
    pictures->deliver(imageOf(50));
    EXPECT_EQ(reports, 1);

    // Element 2 links to nothing, so the follower is emptied and does not keep its last file.
    hair->setPreset(entry({20}));
    EXPECT_EQ(backHair->getData(), entry({}));
    hair->setPreset(entry({10}));
    hair->deselectAll();
    EXPECT_EQ(backHair->getData(), entry({}));
}

TEST_F(AvatarModelTest, LayersInALongChainThatClosesACircleSettle) {
    constexpr int COUNT = 40;
    std::vector<Ref<ElementLayer>> chain;
    // Element 1 links to its own id here, so file 11 passes unchanged from each layer to the next.
    // The first layer depends on 0, which means on none.
    for (int id = 1; id <= COUNT; ++id)
        chain.push_back(makeLayer(id, {element(1, 2, 1)}, {{"depends_on", id - 1}}));
    for (std::size_t index = 1; index < chain.size(); ++index)
        chain[index]->follow(chain[index - 1]);
    // The last layer is offered as master of the first, and then the first as its own. If changes
    // ran on round the circle, the next preset would not come to an end.
    chain.front()->follow(chain.back());
    chain.front()->follow(chain.front());

    chain.front()->setPreset(entry({11}));
    EXPECT_EQ(chain.back()->getData(), entry({11}));
    // Emptying the last layer must not travel round and clear the first.
    chain.back()->deselectAll();
    EXPECT_EQ(chain.front()->getData(), entry({11}));
}

TEST_F(AvatarModelTest, RandomAlwaysFillsARequiredLayerAndMostlyEmptiesTheOthers) {
    // Each case pairs the layer's settings with the share of draws expected to leave it empty.
    const std::pair<Value::Members, double> cases[] = {
        {{}, 0}, {{{"is_optional", 1}}, 0.65}, {{{"max_items", 3}}, 0.65}};
    constexpr int DRAWS = 400;
    // A fixed seed makes the 400 draws the same on each run, so the count cannot fail by chance.
    Utils::seedRandom(7);
    for (const auto& [changes, expectedShare] : cases) {
        const auto hats = makeLayer(1, {element(1, 3), element(2), element(3)}, changes);
        int empty = 0;
        for (int draw = 0; draw < DRAWS; ++draw) {
            // Every draw starts from three elements and an offset of 9. A drawn element must come
            // alone with the offset back at 0, while an emptied layer keeps its 9.
            hats->setPreset(entry({10, 20, 30}, 9));
            hats->randomize();
            const auto chosen = hats->getData()["elements"].size();
            ASSERT_LE(chosen, 1U);
            ASSERT_EQ(hats->display_offset, chosen == 0 ? 9 : 0);
            empty += chosen == 0 ? 1 : 0;
        }
        // For a share of 0.65 this allows 260 give or take 26. For the required layer the margin
        // is zero, so not one draw may leave it empty.
        EXPECT_NEAR(empty, DRAWS * expectedShare, DRAWS * expectedShare / 10);
    }
}

} // namespace
} // namespace corvane
