/*
 * Breaks one rule at a time and expects the checks to name the breach. The first test does this to
 * a live client through a Trial, and its later steps build on the state that the earlier ones
 * leave. The ledger test builds a small Game for each verdict, with an Audit as observer and a
 * handler that moves what the test dictates. The last test makes no calls: it compares names in
 * the client's sources with the server's table.
 */
#include "drive/engine/Scenario.h"
#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/ViewSplashCorvane.h"
#include "platform/data/Deflate.h"
#include "platform/data/Text.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "server/Areas.h"
#include "server/core/Game.h"
#include "server/core/Keys.h"
#include "server/economy/Goods.h"
#include "stress/engine/Fault.h"
#include "stress/engine/Monkey.h"
#include "stress/engine/Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corvane::stress {
namespace {

using namespace server;

std::string faultOf(const std::function<void()>& work) {
    try {
        work();
        return "none";
    } catch (const Fault& fault) {
        return fault.what();
    }
}

#define EXPECT_MENTIONS(whole, part) EXPECT_PRED2(text::contains, whole, part)

TEST(Invariants, ATrialNoticesWhatTheClientDoesWrong) {
    std::string lastPacket;
    Trial trial({.network = [&](const HttpRequest& request) {
        // Keeps the body of the latest call and ignores other kinds of request, so that a true
        // packet can be sent again below.
        lastPacket = request.kind == HttpRequest::Kind::Call ? request.body : lastPacket;
        return InterceptingTransport::Rule();
    }});
    const auto fault = [&] { return faultOf([&] { trial.checkWithWorld(); }); };
    Scenario(trial.driver(), CORVANE_SCENARIOS).play("@sign-up Vincenzo", "script");
    CorvaneApp& app = trial.app();
    Platform& platform = Platform::current();
    ASSERT_EQ(fault(), "none");

    app.showLoading();
    EXPECT_MENTIONS(fault(), "the overlay is up");
    app.hideLoading();

    const Ref<View> mainView = app.activeView();
    app.standByWithLoading(*mainView, "Waiting...");
    ASSERT_EQ(fault(), "none");
    app.MobileApplication::showView(app.view<ViewSplashCorvane>()); // past the overlay, which is not told
    EXPECT_MENTIONS(fault(), "stands by for a screen that is not shown");
    app.showView(mainView);
    app.endStandBy(*mainView);

    // The copy carries a request id that Audit::onAnswer has already put into its set, so the
    // second insertion fails.
    platform.http->send({HttpRequest::Kind::Call, platform.settings.serverAddress + remoting::GATEWAY_PATH, lastPacket},
                        {});
    EXPECT_MENTIONS(fault(), "arrived twice");
    app.amfLoader->callMethod("Mobile.printMoney");
    EXPECT_MENTIONS(fault(), "which the server lacks");

    app.amfLoader->callMethod("BlockService.init", app.user->sessionID);
    ASSERT_EQ(fault(), "none");
    EXPECT_GE(trial.audit().secrets.size(), 3U) << "a session id, a block key and a password as it travels";
    for (const std::string& secret : trial.audit().secrets) {
        trace("sent " + secret);
        EXPECT_MENTIONS(fault(), "diagnostic output");
    }
    trace(PASSWORD);
    EXPECT_MENTIONS(fault(), "a password is in the diagnostic output");

    const std::string file = platform.files->directories().storage + "/notes";
    // The text is deflated, so the check has to look inside compressed data to find it. The
    // temporary stream closes at the end of this statement, before the check reads the file.
    std::ofstream(file) << deflateRaw(std::string("mine is ") + PASSWORD);
    EXPECT_MENTIONS(fault(), "a password is in notes");
    std::filesystem::remove(file);

    // Stops key presses early, so the Back key of Monkey::stepBack has no effect and findLogin
    // gives up after its 20 steps.
    trial.stage().addEventListener(
        KeyboardEvent::KEY_DOWN, callback(&app, [](CorvaneApp&, KeyboardEvent& key) { key.stopImmediately(); }), 1000);
    EXPECT_MENTIONS(faultOf([&] { Monkey(trial, 1).findLogin(); }), "the player is stuck");
}

TEST(InvariantsDeathTest, AnEndlessLoopIsAborted) {
    const auto spin = [] {
        const Watchdog watchdog(0.05);
        while (true)
            std::this_thread::yield();
    };
    EXPECT_DEATH(spin(), "The game hangs");
}

/// What the audit says when Vito calls a method whose handler, or whose passing of time, is crooked.
std::string verdictOn(std::string_view name, Value (*crooked)(Call&), Value::List arguments = {},
                      Area::PlayerHook catchUp = nullptr) {
    Audit audit;
    // Of the economy only the schema is taken, for the tables that Holdings::of counts; the method
    // under test comes from the crooked area.
    Game game(
        {.observer = &audit},
        {accountsArea(),
         {.name = "economy", .schema = economyArea().schema},
         {.name = "crooked",
          .methods = {{name, Access::Session, crooked}, {"Idle.wait", Access::Public, +[](Call&) { return Value(); }}},
          .catchUp = catchUp}},
        "");
    game.transact([&](World& world) {
        // Vito is created first and so is player 1, which the key below and paying() both rely on.
        for (const char* player : {"Vito", "Sonny"})
            world.players.create(player, "M", false).cash.add(100'000);
        arguments.insert(arguments.begin(), issueKey(world, 1, KeyKind::Session));
    });
    // Gives the ledger its first count. Without it the crooked call would have nothing earlier to
    // be compared with, and what its catchUp moved would pass unseen. The id keeps the two calls
    // from looking like one that came twice.
    game.answer({"Idle.wait", {}, {{"request", Value::record({{"id", "first"}})}}});
    game.answer({std::string(name), arguments});
    return audit.faults.empty() ? "none" : audit.faults.front();
}

template <Int mine, Int sonnys>
Value paying(Call& call) {
    call.db.run("UPDATE players SET cash = cash + iif(id = 1, ?, ?)", mine, sonnys);
    // Says 50 whatever was moved, which is how a test makes the reply disagree with the books.
    return message("That makes $50.");
}

TEST(Invariants, TheLedgerNoticesCrookedBooks) {
    const Value::List gift{"Sonny", "cash", 50};
    EXPECT_EQ(verdictOn("Mobile.giveUser", paying<-50, 50>, gift), "none");
    EXPECT_MENTIONS(verdictOn("Mobile.giveUser", paying<0, 50>, gift), "where its terms are");
    EXPECT_MENTIONS(verdictOn("Mobile.giveUser", paying<-100, 100>, gift), "where its terms are");
    EXPECT_MENTIONS(verdictOn("Mobile.getCrimes", paying<1, 0>), "where its terms are nothing");
    // Vito has 100,000 and would end at -100,000, so Holdings::of objects before any terms are
    // compared.
    EXPECT_MENTIONS(verdictOn("Mobile.giveUser", paying<-200'000, 200'000>, {"Sonny", "cash", 200'000}), "below zero");

    EXPECT_EQ(verdictOn("Mobile.doCrime", paying<50, 0>), "none");
    EXPECT_MENTIONS(verdictOn("Mobile.doCrime", paying<100, 0>), "does not tell the player");
    // 50 gained and 40 lost leaves 10 from nowhere. The next case balances, yet running its
    // handler again moves another 50.
    EXPECT_MENTIONS(verdictOn("Mobile.finalizeAttack", paying<50, -40>), "where its terms are");
    EXPECT_MENTIONS(verdictOn("Mobile.finalizeAttack", paying<50, -50>), "pays a second time");

    const auto conjure = [](Call& call) {
        giveGoods(call, call.me(), itemNamed("lumber"));
        return Value();
    };
    EXPECT_MENTIONS(verdictOn("Mobile.cancelMarketAuction", conjure), "moved Lumber of player 1 +1");
    const auto dripFeed = [](World&, Player& player) { player.cash.add(1); };
    EXPECT_MENTIONS(verdictOn("Mobile.getCrimes", paying<0, 0>, {}, dripFeed), "time");
}

// The scenarios show this for the calls that they make; this is for those on paths that none of them takes.
TEST(Invariants, TheClientNamesNoMethodThatTheServerLacks) {
    Methods named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CORVANE_SOURCE_DIR "/src/game")) {
        std::ifstream file(entry.is_regular_file() ? entry.path() : "");
        // Splitting at quotes makes a plain literal a piece of its own:
        // callMethod("Mobile.doCrime") gives callMethod(, then Mobile.doCrime, then the rest.
        for (std::string piece; std::getline(file, piece, '"');)
            if (piece.starts_with("Mobile.") || piece.starts_with("Surgeon.") || piece.starts_with("BlockService."))
                named.insert(piece);
    }
    // Keeps the test from passing merely because the search found nothing.
    EXPECT_GT(named.size(), 50U);
    // What is only the beginning of names, or is no call.
    Methods lacking = named - Methods{"Mobile.", "Mobile.get", "Mobile.get...", "BlockService.", "Surgeon."};
    // A name may have a variant after a colon: Mobile.getUsers:jailed strikes out Mobile.getUsers.
    // Without a colon, find returns npos and the whole name is used.
    for (const std::string& method : allMethods())
        lacking.erase(method.substr(0, method.find(':')));
    EXPECT_EQ(textOf(lacking), "");
}

} // namespace
} // namespace corvane::stress
