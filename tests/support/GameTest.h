#pragma once

#include "drive/engine/Screen.h"
#include "framework/utils/AMFLoader.h"
#include "game/mobile/android/CorvaneAndroid.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/ViewCorvaneApp.h"
#include "support/PlatformTest.h"

namespace corvane {

/// The real app, worked by touch and keys as corvane-drive works it, against a gateway whose calls the test ends:
///
///     signIn({{"brave", 1}});
///     tap("btnActions");
///     answer("Mobile.getCrimes", {{"crimes", crimes}});
///     EXPECT_TRUE(shows("PICK A POCKET"));
///
/// For faults, lost connections and late replies see ScriptedGateway. To play against the real server, write a
/// scenario.
class GameTest : public PlatformTest {
protected:
    static constexpr Color ERROR_COLOR = CorvaneErrorEvent::MESSAGE_COLOR_ERROR;
    static constexpr double TIME_OUT_SECONDS = 20;
    static constexpr const char* SESSION = "session-1";

    /// Starts the app, or starts it again with the files and secrets that the last run left. It ends on the splash.
    void launch() {
        stage->removeAllChildren();
        app.reset();
        app = stage->addChild(create<CorvaneAndroid>());
        settle();
    }

    void launchToLogin() {
        launch();
        answer("Mobile.loadApp", versions("1.1.4", "1.1.4"));
    }

    /// Ends on the landing panel. It launches the app unless that is running, at its login view.
    void signIn(const Value::Members& userChanges = {}) {
        if (!app)
            launchToLogin();
        fill("txtName", "Vincenzo");
        fill("txtPass", "cannoli");
        tap("SIGN IN");
        answer("Mobile.init", {{"session", SESSION}});
        answer("Mobile.loadUser", {{"user", userRecord(userChanges)}});
    }

    static Value::Members versions(const char* current, const char* minimum) {
        return {{"app", Value::record({{"current_version", current}, {"minimum_version", minimum}})}};
    }

    static Value userRecord(const Value::Members& changes = {}) {
        const Value record = Value::record({{"id", 7},           {"name", "Vincenzo"}, {"gender", "M"},
                                            {"level", 14},       {"experience", 42},   {"experience_required", 100},
                                            {"energy", 30},      {"energy_max", 40},   {"brave", 9},
                                            {"brave_max", 18},   {"will", 210},        {"will_max", 250},
                                            {"health", 340},     {"health_max", 350},  {"turns", 22},
                                            {"strength", 10},    {"defense", 10},      {"speed", 10},
                                            {"labor", 10},       {"iq", 10},           {"cash", 48250},
                                            {"cash_in_bank", 0}, {"diamonds", 120},    {"diamonds_in_bank", 0},
                                            {"city", 1},         {"career", 0},        {"job", 0},
                                            {"gangid", 0},       {"premium_days", 0},  {"new_events", 0},
                                            {"new_mail", 0},     {"hospitalized", 0},  {"jailed", 0}});
        for (const auto& [key, value] : changes)
            record.set(key, value);
        return record;
    }

    // The player.

    /// `target` is an object's name or a whole text. `index` counts, in reading order, those that a touch can reach.
    void tap(const std::string& target, std::size_t index = 0) {
        const auto reachable = Screen(*stage).find(target).reachable;
        if (index >= reachable.size())
            throw std::runtime_error("cannot tap \"" + target + "\" among:\n" + screenText());
        tapAt(reachable[index]);
    }

    void tapAt(Point point) {
        pointer.tap(point);
        settle();
    }

    /// Closes the message modal as a player does, so that its close function runs.
    void dismissMessage() { tap("txtMessage"); }

    /// Types over what the field of that name holds.
    void fill(const std::string& field, std::string_view content) {
        tap(field);
        keyboard.press(Key::SelectAll);
        keyboard.press(Key::Backspace);
        keyboard.type(content);
    }

    void press(Key key) {
        keyboard.press(key);
        settle();
    }

    void wait(double seconds) { clock.advance(seconds * 1000); }

    // The server. Each of these takes the latest call of the method.

    const RecordedCall& lastCall(std::string_view method = {}) const { return gateway->calls.last(method); }
    int callCount(std::string_view method) const { return gateway->calls.count(method); }

    void answer(std::string_view method, Value::Members params = {}) {
        gateway->answer(lastCall(method), Value::record(std::move(params)));
        settle();
    }

    /// For a reply that carries another name than its call.
    void answerAs(std::string_view method, std::string_view replyName, Value::Members params = {}) {
        params.emplace_back("method", replyName);
        answer(method, std::move(params));
    }

    void refuse(std::string_view method, std::string_view error) {
        gateway->refuse(lastCall(method), error);
        settle();
    }

    void dropConnection(std::string_view method) {
        gateway->dropConnection(lastCall(method));
        settle();
    }

    // The screen. As for corvane-drive, texts under a modal count, and a line break is written \n.

    /// Whether some text contains `part`, in that colour if one is given.
    testing::AssertionResult shows(std::string_view part, std::optional<Color> color = {}) const {
        for (const ScreenText& shown : Screen(*stage).texts())
            if (text::contains(shown.text, part) && shown.color == color.value_or(shown.color))
                return testing::AssertionSuccess() << "the screen shows \"" << shown.text << '"';
        return testing::AssertionFailure() << "the screen shows:\n" << screenText();
    }

    /// One text to a line, in reading order.
    std::string screenText() const {
        std::string lines;
        for (const ScreenText& shown : Screen(*stage).texts())
            lines += shown.text + "\n";
        return lines;
    }

    std::string activeView() const { return app->activeView()->viewName(); }
    /// Empty when none is open.
    std::string activeModal() const { return app->activeModal() ? app->activeModal()->viewName() : ""; }
    ViewCorvaneApp& mainView() const { return *app->view<ViewCorvaneApp>(); }

    Ref<CorvaneAndroid> app;
};

} // namespace corvane
