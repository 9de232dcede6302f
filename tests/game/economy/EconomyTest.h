#pragma once

#include "platform/data/Json.h"
#include "support/GameTest.h"

namespace corvane {

/// A signed-in player, and replies written as JSON.
class EconomyTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override {
        GameTest::SetUp();
        signIn();
    }

    void reply(std::string_view method, std::string_view json) { answer(method, parseJson(json).members()); }

    void openStore(const std::string& store, const std::string& tab = {}) {
        tap("btnShop");
        answerLoads();
        tap(store);
        openTab(tab);
    }

    /// Ends with the tab's list shown.
    void openInventory(const std::string& tab, const std::string& key, const std::string& list) {
        tap("btnMe");
        answerLoads();
        tap("INVENTORY");
        openTab(tab);
        reply("Mobile.getInventory", R"({"inventory": {")" + key + "\": " + list + "}}");
    }

    /// Answers every waiting call with nothing, which frees the screen.
    void answerLoads() {
        while (!app->amfLoader->awaitedCalls().empty())
            answer(app->amfLoader->awaitedCalls().front()->method);
    }

    /// Whether the latest call of the method had these arguments after the session id.
    testing::AssertionResult sent(std::string_view method, Value::List arguments) const {
        arguments.insert(arguments.begin(), SESSION);
        if (lastCall(method).arguments == Value::list(arguments))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it had " << lastCall(method).arguments.toText();
    }

    /// Those of `wanted` that the screen shows as whole texts, in reading order.
    Texts order(const Texts& wanted) const {
        Texts found;
        for (const ScreenText& shown : Screen(*stage).texts())
            if (std::ranges::count(wanted, shown.text) > 0)
                found.push_back(shown.text);
        return found;
    }

    std::size_t countOf(const std::string& target) const { return Screen(*stage).find(target).reachable.size(); }

private:
    void openTab(const std::string& tab) {
        if (tab.empty())
            return;
        answerLoads();
        tap(tab);
    }
};

} // namespace corvane
