#include "platform/services/StageAlerts.h"

#include "platform/display/TextField.h"
#include "support/PlatformTest.h"

namespace corvane {
namespace {

class StageAlertsTest : public PlatformTest {
protected:
    StageAlertsTest() {
        stage->addEventListener(KeyboardEvent::KEY_DOWN, call([this] { ++heardByTheGame; }), 100);
        stage->addEventListener(PointerEvent::CLICK, call([this] { ++heardByTheGame; }));
    }

    void show(std::string text, std::vector<std::string> buttons) {
        boxes->show(
            {"Title", std::move(text), std::move(buttons), call([this](int button) { chosen.push_back(button); })});
    }

    static Ref<DisplayObject> find(const DisplayObject& root, std::string_view name) {
        for (const auto& child : root.children())
            if (auto found = child->name() == name ? child : find(*child, name))
                return found;
        return nullptr;
    }

    Rect areaOf(std::string_view name) const {
        const auto object = find(*stage, name);
        return object->globalMatrix().map(object->localBounds());
    }

    Ref<StageAlerts> boxes = create<StageAlerts>();
    std::vector<int> chosen;
    int heardByTheGame = 0;
};

TEST_F(StageAlertsTest, AlertsWaitTheirTurnAndKeepInputFromTheGame) {
    show("Required", {"Update Now"});
    show("Optional", {"Update Now", "Later"});
    keyboard.press(Key::Back);
    keyboard.press(Key::Enter);
    pointer.tap({5, 5});
    EXPECT_TRUE(chosen.empty());

    pointer.tap(areaOf("btnAlert1").center());
    EXPECT_EQ(std::static_pointer_cast<TextField>(find(*stage, "txtText"))->text(), "Optional");
    keyboard.press(Key::Escape);
    EXPECT_EQ(chosen, (std::vector{0, 1}));
    EXPECT_EQ(heardByTheGame, 0);

    EXPECT_EQ(stage->numChildren(), 0);
    keyboard.press(Key::Back);
    EXPECT_EQ(heardByTheGame, 1);
}

// A field that listens to its own keys would hear them before the stage does, and a game that holds its keys while it
// waits must not keep them from an alert over it.
TEST_F(StageAlertsTest, AnAlertHearsItsKeysBeforeAnyoneElse) {
    const auto field = stage->addChild(create<TextField>());
    field->setInput(true);
    field->addEventListener(KeyboardEvent::KEY_DOWN, call([this] { ++heardByTheGame; }));
    stage->setFocus(field);
    stage->addEventListener(KeyboardEvent::BEFORE_KEY_DOWN, call([](KeyboardEvent& event) { event.preventDefault(); }));
    show("Optional", {"Update Now", "Later"});
    keyboard.press(Key::Enter);
    keyboard.press(Key::Other, false, "x");
    keyboard.press(Key::Escape);
    EXPECT_EQ(chosen, (std::vector{1}));
    EXPECT_EQ(heardByTheGame, 0);
    EXPECT_EQ(field->text(), "");
}

TEST_F(StageAlertsTest, TheCardGrowsAroundItsTextAndButtons) {
    show("The team would appreciate you taking a few and letting us know how we're doing", {"Rate", "Later", "Never"});
    EXPECT_GT(areaOf("txtText").height, 50);
    EXPECT_GT(areaOf("btnAlert1").y, areaOf("txtText").bottom());
    EXPECT_GT(areaOf("panel").bottom(), areaOf("btnAlert3").bottom());
    EXPECT_NEAR(areaOf("panel").center().y, 400, 4);
}

} // namespace
} // namespace corvane
