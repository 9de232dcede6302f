/*
 * Puts one kind of widget at a time on the stage and checks its size, its texts and what a tap
 * does to it. Taps are sent to stage positions through the pointer, so a widget has to be found
 * there before it can react. Most listeners that matter raise the shared counter, which starts at
 * 0 for each test.
 */
#include "framework/common/utils/ImageLoader.h"
#include "game/mobile/AlertLabel.h"
#include "game/mobile/CVHeader.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/TabButtonManager.h"
#include "game/mobile/TintLabel.h"
#include "game/mobile/events/CorvaneAppEvents.h"
#include "game/mobile/views/CVMiniPortraitDisplay.h"
#include "game/mobile/views/ErrorFlash.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "support/PlatformTest.h"

namespace corvane {
namespace {

class WidgetsTest : public PlatformTest {
protected:
    // The centre is converted from the object's own coordinates to those of the stage, so this
    // also works for children nested in another widget, such as the buttons of a bar.
    void tapOn(const Ref<DisplayObject>& object) { pointer.tap(object->localToGlobal(object->localBounds().center())); }

    Ref<TabButton> addButton(std::string_view skin, double y, std::string_view label, Callback onClick = {}) {
        return stage->addChild(TabButton::make(skin, {10, y, 100, 45}, label, std::move(onClick)));
    }

    int taps = 0;
    Callback countTap = call([this] { ++taps; });
};

TEST_F(WidgetsTest, EverySkinFillsItsBoxAndTakesTapsOnlyWhileActive) {
    for (const auto* skin :
         {"BlueButton", "RedButton", "GrayButton", "TabButtonTop", "TabButtonSub", "RedPageButton"}) {
        SCOPED_TRACE(skin);
        // All skins run within one test, so the counter has to be reset by hand.
        taps = 0;
        const auto button = addButton(skin, 10, "GO", countTap);
        EXPECT_EQ(button->bounds().rounded(), (Rect{10, 10, 100, 45}));

        button->setActive(false);
        tapOn(button);
        EXPECT_EQ(taps, 0);
        EXPECT_EQ(button->alpha(), 0.5);

        button->setActive();
        // Deselected first, so that the selected state checked below can only come from the tap.
        button->setSelected(false);
        // This point is near the corner of the box, which spans 10 to 110 across and 10 to 55
        // down, so the tap must work away from the label too.
        pointer.tap({20, 20});
        EXPECT_EQ(taps, 1);
        EXPECT_TRUE(button->selected());
        // The next skin is placed in the same box and must not share it with this button.
        button->removeFromParent();
    }
}

TEST_F(WidgetsTest, ALabelShrinksToFitAndGrowsBack) {
    const auto button = addButton("BlueButton", 10, "A MUCH TOO LONG LABEL");
    const auto label = button->child<TextField>("txtLabel");
    EXPECT_LT(label->fontSize(), 20);
    EXPECT_LE(label->width(), 94);
    // The label stays centred in the box whatever its size: 50 is half of the width of 100, and
    // 22.5 below is half of the height of 45.
    EXPECT_NEAR(label->bounds().center().x, 50, 0.01);

    button->setLabel("OK");
    EXPECT_EQ(label->fontSize(), 20);
    EXPECT_NEAR(label->bounds().center().y, 22.5, 0.01);
}

TEST_F(WidgetsTest, AGroupKeepsOneTabSelected) {
    const auto group = create<TabButtonManager>();
    // With a height of 45, tabs at 0 and 50 do not overlap, so each tap reaches one of them.
    const auto a = addButton("TabButtonTop", 0, "A");
    const auto b = addButton("TabButtonTop", 50, "B");
    group->addTab(a, "A");
    group->addTab(b, "B");

    tapOn(a);
    EXPECT_EQ(group->selectedTabName(), "A");
    EXPECT_EQ(b->child<TextField>("txtLabel")->textColor(), 0xAAAAAAu);
    EXPECT_FALSE(b->child("selectState")->visible());

    group->setActiveTabByName("");
    EXPECT_EQ(group->selectedTab(), a);
    // Removal only takes the tab out of the group. Its button stays on the stage and can still be
    // tapped, but no longer moves the selection. Asking for the removed name afterwards clears the
    // selection.
    group->removeTabByName("B");
    tapOn(b);
    EXPECT_EQ(group->selectedTab(), a);
    group->setActiveTabByName("B");
    EXPECT_EQ(group->selectedTab(), nullptr);
}

TEST_F(WidgetsTest, ABadgeShowsOnlyWithATextAndWidensForIt) {
    const auto badge = create<AlertLabel>();
    EXPECT_FALSE(badge->visible());
    badge->setText("12345");
    EXPECT_TRUE(badge->visible());
    EXPECT_GT(badge->child("bg")->width(), badge->child<TextField>("txtLabel")->width());
    // A text of nothing but a space counts as no text.
    badge->setText(" ");
    EXPECT_FALSE(badge->visible());
}

TEST_F(WidgetsTest, ATintLabelTakesItsColour) {
    const auto label = stage->addChild(createWithSymbol<TintLabel>("TintLabel"));
    label->init("Hard", 0x990000);
    const Color shown = colorAt(8, 20);
    // The shift leaves the red part, which must come out brighter than the 0x99 asked for; the
    // mask keeps green and blue, which must stay low.
    EXPECT_GT(shown >> 16, 0x99u);
    EXPECT_LT(shown & 0xFFFF, 0x5050u);
    EXPECT_NEAR(label->child<TextField>("txtLabel")->bounds().center().x, label->width() / 2, 0.5);
}

TEST_F(WidgetsTest, ATitleKeepsClearOfTheBarsButtons) {
    const auto bar = stage->addChild(create<CVHeader>());
    int resets = 0;
    bar->addEventListener(CVHeader::RESET_BAR_CLICKED, call([&] { ++resets; }));
    bar->setHeaderText("Open Market: a sawn-off shotgun with a long name");
    // The buttons come after the title, so the bar has to lay the title out again for each of
    // them.
    bar->addHeaderBtn("SHOUT", countTap);
    bar->addBackButton(countTap);

    const auto title = bar->child<TextField>("txtHeader");
    EXPECT_EQ(title->x(), bar->child("btnBack")->bounds().right() + 10);
    EXPECT_LT(title->bounds().right(), bar->child("btnHeader")->x());

    tapOn(bar->child("btnBack"));
    tapOn(bar->child("btnHeader"));
    tapOn(title);
    // Both buttons share one counter. Only the tap on the title may reset the bar; if button taps
    // did so too, resets would be 3.
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(resets, 1);
}

TEST_F(WidgetsTest, AFlashFitsItsRoomBlinksAndGoes) {
    const double room = 240;
    const auto flash =
        stage->addChild(create<ErrorFlash>("Names can only contain alpha-numeric characters", 0xEF3642, room));
    const auto text = flash->child<TextField>("txtError");
    // A height of more than one and a half font sizes means that the text has wrapped onto a
    // second line.
    EXPECT_GT(text->textHeight(), 1.5 * text->fontSize());
    // The dark box hugs the longest line, 10 beyond it on either side.
    EXPECT_NEAR(text->width(), text->textWidth() + 2 * TextField::GUTTER, 1);
    EXPECT_NEAR(flash->width(), text->width() + 20, 0.5);
    EXPECT_LE(flash->width(), room);

    EXPECT_EQ(flash->alpha(), 0);
    clock.advance(400);
    EXPECT_NEAR(flash->alpha(), 1, 0.01);
    // The clock stands at 400, then 2500, then 2650: the flash is still on the stage at the second
    // and has removed itself by the third.
    clock.advance(2100);
    EXPECT_TRUE(flash->parent());
    clock.advance(150);
    EXPECT_FALSE(flash->parent());
}

TEST_F(WidgetsTest, APortraitTakesTapsOnceItsOwnPictureIsIn) {
    // One loader serves all the portraits, which is what lets the last one find its picture
    // already loaded.
    const auto loader = create<ImageLoader>();
    const auto add = [&](const Value& player) {
        const auto portrait = stage->addChild(create<CVMiniPortraitDisplay>(loader, player));
        portrait->addEventListener(CorvaneAppEvents::EVENT_LOAD_PROFILE, call([this] { ++taps; }));
        return portrait;
    };
    tapOn(add(Value()));
    // With both addresses given, avatar is requested and avatarMedium is not; the next player's
    // picture comes from avatarMedium.
    add(Value::record({{"avatar", "https://game.test/a"}, {"avatarMedium", "https://game.test/unused"}}));
    const Value player = Value::record({{"id", "7"}, {"avatar", ""}, {"avatarMedium", "https://game.test/b"}});
    const auto portrait = add(player);
    EXPECT_EQ(pictures->requested, (std::vector<std::string>{"https://game.test/a", "https://game.test/b"}));

    // Another portrait's picture arriving must not make this one react.
    pictures->deliver("https://game.test/a");
    tapOn(portrait);
    EXPECT_EQ(taps, 0);

    pictures->deliver("https://game.test/b");
    tapOn(portrait);
    EXPECT_EQ(taps, 1);
    // The id was sent as text and is read back as a number.
    EXPECT_EQ(portrait->playerId(), 7);
    EXPECT_NEAR(portrait->child<Bitmap>("avatar")->width(), 56.7, 0.001);

    tapOn(add(player));
    EXPECT_EQ(taps, 2) << "a cached picture is in at once";
}

} // namespace
} // namespace corvane
