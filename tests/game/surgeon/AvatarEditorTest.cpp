/*
 * Drives the avatar editor inside the running app, with the test playing the surgeon service.
 * Opening it takes three steps in a fixed order: show the surgeon tab, answer its load, tap CHANGE
 * LOOK. The tests then tap tiles, swatches and buttons and judge the result by the arguments of
 * the save call, by what can be reached on the screen, or by pixels of the preview. Records come
 * from the surgeon_data helpers, where a file number divided by ten gives its element.
 */
#include "game/mobile/views/places/surgeon/ViewSurgeonCorvane.h"
#include "game/surgeon/SurgeonData.h"
#include "game/surgeon/widgets/ElementSlider.h"
#include "platform/data/Credential.h"
#include "support/GameTest.h"

namespace corvane {
namespace {

using namespace surgeon_data;

constexpr char LOAD[] = "Surgeon.loadSurgeon";
constexpr char SAVE[] = "Surgeon.saveAvatar";
// The two colours differ so that one pixel tells which layer lies on top.
constexpr Color FACE_COLOR = 0x00FF00;
constexpr Color HAT_COLOR = 0x0000FF;

/// Layer 1 is a face of three colours, which the hidden layer 3 follows. Layer 2 is an optional, movable hat.
class AvatarEditorTest : public GameTest {
protected:
    // The tests count on this sign-in giving the player the id 7, which load and save calls carry.
    AvatarEditorTest() { signIn(); }

    static Value preset(int id, Value::Members entries) {
        return Value::record({{"id", id}, {"is_active", "1"}, {"data", Value::record(std::move(entries))}});
    }

    // The layers are sent out of display order and the elements are keyed by layer id. The files
    // 10 to 12 of element 1 link to 70 to 72 of element 7, so choosing 12 on the face puts 72 on
    // layer 3. Element 2 links to nothing.
    static Value::Members surgeonData(Value::List presets) {
        return {{"layers",
                 Value::list({layer(2, {{"display_order", 2}, {"position", 2}, {"movable", 1}, {"is_optional", 1}}),
                              layer(1, {{"display_order", 1}, {"position", 10}}),
                              layer(3, {{"depends_on", 1}, {"position", 20}})})},
                {"elements", Value::record({{"1", Value::list({element(1, 3, 7), element(2)})},
                                            {"2", Value::list({element(4, 2), element(5)})},
                                            {"3", Value::list({element(7, 3)})}})},
                {"presets", Value::list(std::move(presets))}};
    }

    // Layer 99 does not exist in the data. Its entry is there to show that a save hands back what
    // the editor does not know.
    static Value usualPreset() {
        return preset(31, {{"1", entry({11})}, {"2", entry({40}, 12)}, {"99", entry({990})}});
    }

    void showSurgeonTab() { mainView().setActivePanelByName("CVPanelPlaces", "SURGEON"); }

    /// A load of a tab that has gone may be ahead of the one that counts.
    void answerLoads(const Value::Members& data) {
        while (gateway->isWaiting(lastCall(LOAD)))
            answer(LOAD, data);
    }

    // The load must be answered before CHANGE LOOK is tapped. Otherwise the editor would open
    // without data and ask for its own, which is a case with a test of its own.
    void openEditor(const Value::Members& data = surgeonData({usualPreset()})) {
        showSurgeonTab();
        answerLoads(data);
        tap("CHANGE LOOK");
    }

    /// What SAVE would send now.
    Value savedLook() {
        // This is a real save, answered at once. It also moves the point that RESET returns to, so
        // call it after the steps under test.
        tap("SAVE");
        const Value look = lastCall(SAVE).arguments.at(2);
        answer(SAVE);
        return look;
    }

    ViewSurgeonCorvane& editor() const { return *app->view<ViewSurgeonCorvane>(); }
    // A swatch counts as offered only if it can be reached on the screen, not if it merely exists.
    bool offers(const std::string& name) const { return !Screen(*stage).find(name).reachable.empty(); }
};

TEST_F(AvatarEditorTest, SaveSendsTheWholeLookUnderTheLastActivePreset) {
    // Both presets are active, and the id 31 in the sent arguments shows that the later one won.
    openEditor(surgeonData({preset(30, {{"1", entry({20})}}), usualPreset()}));
    tap("swatch12");
    tap("Layer 2");
    tap("tileNone");
    tap("SAVE");

    const Value sent = lastCall(SAVE).arguments;
    EXPECT_EQ(credential::decrypt(sent.at(0).toText(), "zorf"), "7");
    EXPECT_EQ(sent.at(1), 31);
    // Swatch 12 pulls 72 onto the dependent layer 3. The emptied hat keeps its offset of 12, and
    // the unknown layer 99 comes back unchanged.
    EXPECT_EQ(sent.at(2),
              Value::record({{"1", entry({12})}, {"2", entry({}, 12)}, {"99", entry({990})}, {"3", entry({72})}}));
    EXPECT_TRUE(shows("Saving Avatar..."));
    answer(SAVE, {{"msg", "Handsome."}});
    EXPECT_TRUE(shows("Handsome.", 0xFFFFFF));
    EXPECT_EQ(activeView(), "view_surgeon");
}

TEST_F(AvatarEditorTest, ThePreviewStacksLayersByPositionAtTheirOffsets) {
    // The hat's picture arrives first, so the stacking cannot come from the order of arrival. The
    // hat has position 2 and the face 10, and the lower position is drawn on top.
    openEditor();
    pictures->deliver(imageOf(40), ScriptedPictures::plainPicture(368, 368, HAT_COLOR));
    pictures->deliver(imageOf(11), ScriptedPictures::plainPicture(368, 368, FACE_COLOR));
    // The preview begins at y 135 and the hat is moved down by 12. One pixel above its edge, at
    // 11, the face still shows.
    EXPECT_EQ(colorAt(240, 135 + 11), FACE_COLOR);
    EXPECT_EQ(colorAt(240, 135 + 12), HAT_COLOR);
    // The face is not movable, so the slider is hidden until the hat's category is opened.
    EXPECT_FALSE(editor().elementSlider->visible());

    tap("Layer 2");
    EXPECT_EQ(editor().elementSlider->positionToOffset(), 12);
    tap("btnDefault");
    EXPECT_EQ(colorAt(240, 135), HAT_COLOR);
}

TEST_F(AvatarEditorTest, TheColourRowBelongsToTheCategoryShown) {
    openEditor();
    EXPECT_TRUE(offers("swatch10") && offers("swatch12"));
    tap("tile2");
    // Element 2 has a single file, so there is no colour to choose and no row, not even for
    // swatch20.
    EXPECT_FALSE(offers("swatch10") || offers("swatch20"));
    tap("RESET");
    EXPECT_TRUE(offers("swatch10"));
    // RESET restores the hat as well, and its element 4 has two colours. They must not appear
    // while the face is the category shown.
    EXPECT_FALSE(offers("swatch40"));
}

TEST_F(AvatarEditorTest, AfterARefusedSaveResetReturnsToWhatWasSent) {
    openEditor();
    tap("tile2");
    tap("SAVE");
    // Element 2 was sent before the refusal, and that sending moved the point of return. RESET
    // therefore leads to file 20 and not to file 11 from the loaded preset.
    refuse(SAVE, "Out of ether.");
    EXPECT_TRUE(shows("Out of ether.", ERROR_COLOR));
    press(Key::Back);
    tap("tile1");
    tap("RESET");
    EXPECT_EQ(savedLook()["1"], entry({20}));
}

TEST_F(AvatarEditorTest, BackAsksFirstAndBothWaysOutLeadToTheSurgeonTab) {
    openEditor();
    // Nothing was changed yet, and the key asks all the same. CANCEL must leave the editor open
    // and able to ask again.
    press(Key::Back);
    EXPECT_TRUE(shows("Your looks will not be saved."));
    tap("CANCEL");
    EXPECT_EQ(activeView(), "view_surgeon");
    press(Key::Back);
    tap("OKAY");

    answerLoads(surgeonData({preset(31, {{"1", entry({20})}})}));
    tap("CHANGE LOOK");
    // The two tiles are elements 1 and 2 of the face. Tiles left over from the first visit would
    // raise the number.
    EXPECT_EQ(editor().elementTiles.size(), 2U);
    EXPECT_EQ(savedLook()["1"], entry({20}));
    tap("btnClose");
    EXPECT_TRUE(shows("Loading surgeon..."));
}

TEST_F(AvatarEditorTest, WithoutDataTheEditorLoadsItsOwn) {
    showSurgeonTab();
    // The refused load leaves the tab without data, so the tap on CHANGE LOOK below has to cause a
    // second load, and the count becomes 2.
    EXPECT_EQ(lastCall(LOAD).arguments, Value::list({7}));
    refuse(LOAD, "The doctor is out.");
    EXPECT_TRUE(shows("The doctor is out.", ERROR_COLOR));
    press(Key::Back);

    tap("CHANGE LOOK");
    EXPECT_EQ(callCount(LOAD), 2);
    answerLoads(surgeonData({usualPreset()}));
    EXPECT_EQ(savedLook()["1"], entry({11}));
}

TEST_F(AvatarEditorTest, AnotherPlayerFindsNothingOfTheFormerOnes) {
    openEditor();
    tap("btnClose");
    answerLoads(surgeonData({usualPreset()}));
    app->showLogin();
    signIn({{"id", 8}});

    // The editor is opened directly, before the new player's load is answered. Whatever it showed
    // now could only come from the former player.
    mainView().onAvatarEdit();
    EXPECT_FALSE(shows("Layer 1"));
    // Saving without loaded data must send nothing, or an empty look could replace the player's
    // own.
    editor().saveAvatar();
    EXPECT_EQ(callCount(SAVE), 0);
    EXPECT_EQ(lastCall(LOAD).arguments, Value::list({8}));
    answerLoads(surgeonData({preset(44, {{"1", entry({20})}})}));
    // The preset names only layer 1, and the other two are saved as empty entries. Layer 3 is
    // empty because file 20 links to nothing. The former player's layer 99 is gone.
    EXPECT_EQ(savedLook(), Value::record({{"1", entry({20})}, {"2", entry({})}, {"3", entry({})}}));
}

TEST_F(AvatarEditorTest, OddDataLeavesTheRestWorking) {
    // The replies are an empty one, one with wrong types, and one whose layers cannot be shown. In
    // the last, layer 5 depends on itself, layer 6 on a layer that is not there, and layer 8 has
    // no element with a file.
    const Value::Members cases[] = {
        {},
        {{"layers", "none"},
         {"elements", 4},
         {"presets", Value::list({nullptr, 3, Value::record({{"is_active", 1}})})}},
        {{"layers", Value::list({nullptr, layer(5, {{"depends_on", 5}}), layer(6, {{"depends_on", 404}}), layer(8)})},
         {"elements", Value::record({{"5", Value::list({element(1, 1, 1)})}, {"8", Value::list({7, element(3, 0)})}})},
         {"presets", Value::list({preset(1, {{"5", entry({10}, "x")}, {"6", 1}})})}},
    };
    for (const auto& data : cases) {
        openEditor(data);
        tap("RANDOM");
        tap("RESET");
        // With no layer to show none may be active, and RANDOM and RESET had to cope with that.
        EXPECT_FALSE(editor().activeLayer());
        tap("btnClose");
    }
    // A proper reply afterwards must work, which shows that the bad ones left nothing behind in
    // the app.
    openEditor();
    EXPECT_EQ(savedLook()["1"], entry({11}));
}

} // namespace
} // namespace corvane
