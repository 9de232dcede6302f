#include "framework/common/utils/RemoteImage.h"
#include "framework/common/views/ViewManager.h"
#include "framework/utils/AMFLoader.h"
#include "game/block/map/BlockMap.h"
#include "game/block/map/BuildingLayer.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/places/block/ViewBlockCorvane.h"
#include "platform/display/render/RasterCache.h"
#include "platform/events/Clock.h"
#include "support/DriverTest.h"

#include <cmath>

namespace corvane {
namespace {

class BlockViewTest : public DriverTest {
protected:
    void SetUp() override { ASSERT_TRUE(play("@sign-up Vincenzo\ntap PLACES\ntap BLOCK")); }

    void changeNext(const std::string& method, const std::function<void(const Value& params)>& edit) {
        network().rewriteNext("BlockService." + method, [edit](const Value& envelope) { edit(envelope["params"]); });
    }

    int callsOf(const std::string& method) { return network().calls.count("BlockService." + method); }

    CorvaneApp& app() { return dynamic_cast<CorvaneApp&>(*driver().application().stage().children()[0]); }
};

TEST_F(BlockViewTest, TheTabSaysWhyTheBlockIsClosed) {
    changeNext("init", [](const Value& params) {
        params.set("status", Value::record({{"disabled", 1}, {"msg", "Closed by the police."}}));
    });
    EXPECT_TRUE(
        play("tap SURGEON\ntap BLOCK\nexpect ERROR LOADING YOUR BLOCK\\n\\nClosed by the police.\nreject GO TO BLOCK"));
    EXPECT_TRUE(play("tap SURGEON\ntap BLOCK\nreject ERROR\nexpect GO TO BLOCK"));
}

TEST_F(BlockViewTest, TheStripShowsNothingAndBillionsAlike) {
    changeNext("init", [](const Value& params) {
        params["user"].set("cash", 0);
        params["user"].set("diamonds", 5e9);
    });
    EXPECT_TRUE(play("tap GO TO BLOCK\nexpect $0\nexpect 5 bil"));
}

TEST_F(BlockViewTest, AnOlderReplyIsDroppedAndAnOversizedOneRefused) {
    ASSERT_TRUE(play("tap GO TO BLOCK"));
    network().rewriteNext("BlockService.refresh", [](const Value& envelope) {
        envelope.set("curtime", 999);
        envelope["params"]["user"].set("cash", 7);
    });
    changeNext("refresh", [](const Value& params) { params["block"].set("cols", 1e9); });
    EXPECT_TRUE(play("wait 31\nreject $7\nreject too large\nwait 30\nexpect too large\nkey back"));
    EXPECT_TRUE(play("tap 240 515\nexpect Alibi Pizza"));
}

TEST_F(BlockViewTest, AReplyWithoutTheSizeOfTheBlockKeepsItsGrid) {
    ASSERT_TRUE(play("tap GO TO BLOCK"));
    changeNext("refresh", [](const Value& params) {
        params["block"].erase("cols");
        params["block"].erase("rows");
    });
    EXPECT_TRUE(play("wait 31\ntap 240 515\nexpect Alibi Pizza"));
}

// A server that refuses the block says so again at the usual pace, not every few seconds.
TEST_F(BlockViewTest, AnInitWithAnErrorBuildsNothingUntilItIsTriedAgain) {
    for (int refusals = 0; refusals < 2; ++refusals)
        network().rewriteNext("BlockService.init", [](const Value& envelope) { envelope["errors"].push("Raided."); });
    EXPECT_TRUE(play("tap GO TO BLOCK\nexpect Raided.\nreject x45\nreject Lumber"));
    const int inits = callsOf("init");
    EXPECT_TRUE(play("key back\nexpect Loading block...\nwait 25\nreject Raided."));
    EXPECT_EQ(callsOf("init"), inits);
    EXPECT_TRUE(play("wait 6\nexpect Raided.\nkey back\nexpect Loading block...\nwait 30\nreject Raided.\nexpect x45"));
}

TEST_F(BlockViewTest, LostCallsLeaveNothingDead) {
    network().dropNext("BlockService.gatherBuilding");
    network().dropNext("BlockService.refresh");
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap collectBadge\nexpect Error connecting\nkey back\nwait 61"));
    // The block is read again once the record is sure, and that refresh is lost. The timer goes on all the same.
    EXPECT_EQ(callsOf("refresh"), 3);
    EXPECT_TRUE(play("tap collectBadge\nexpect $25,045"));
    EXPECT_TRUE(logged("Building Collect"));
}

// The detail would offer an upgrade that the server may have begun. The refresh brings what it did.
TEST_F(BlockViewTest, ADetailWhoseUpgradeGetsNoReplyCloses) {
    network().onNext("BlockService.upgradeBuilding", InterceptingTransport::losing());
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap 240 515\ntap UPGRADE\ntap OKAY\nexpect Error connecting to host"));
    EXPECT_TRUE(
        play("tap txtMessage\nreject UPGRADE\nreject DEMOLISH\nwait 31\ntap 240 515\nexpect Under construction"));
    EXPECT_EQ(callsOf("upgradeBuilding"), 1);
}

// However the way home from a visit fails, a few presses of BACK lead out of the block with one error on the way. The
// player asked to be home, and waits there until the block comes by itself.
TEST_F(BlockViewTest, BackLeavesAVisitWhoseWayHomeFails) {
    const struct {
        std::function<void(InterceptingTransport&)> fail;
        std::string untilTheError;
        std::string error;
    } ways[] = {
        {[](auto& net) { net.offline = true; }, "", "Error connecting to host"},
        {[](auto& net) {
             net.offline = true;
             net.delayNext("BlockService.refresh", 1000);
         },
         "expect Loading your block...\nwait 20\n", "Error connecting to host"},
        {[](auto& net) { net.refuseNext("BlockService.refresh", "Raided."); }, "", "Raided."},
    };
    ASSERT_TRUE(play("tap GO TO BLOCK"));
    for (const auto& way : ways) {
        ASSERT_TRUE(play("tap btnSearch\ntype DonCalzone\nkey enter\nreject BUILDING PLANS"));
        way.fail(network());
        EXPECT_TRUE(play("key back\n" + way.untilTheError + "expect " + way.error + "\nkey back\nreject " + way.error +
                         "\nexpect Loading block...\nkey back\n"
                         "expect Are you sure you want to leave your Block?\ntap CANCEL\nexpect Loading block..."));
        network().offline = false;
        EXPECT_TRUE(
            play("wait 30\nreject Loading block...\nreject " + way.error + "\nexpect BUILDING PLANS\nexpect x45"));
    }
}

// The player was told that the search failed and went on: its late reply shows nothing, whether the player searched
// from home, or from a visit whose way home was then lost and who now waits at home for the block.
TEST_F(BlockViewTest, ASearchAnsweredAfterItsTimeOutStartsNoVisit) {
    const struct {
        std::string before;
        std::string search;
        std::function<void(InterceptingTransport&)> wayHome;
        std::string goOn;
    } ways[] = {
        {"", "tap btnSearch\ntype DonCalzone\nkey enter", [](auto&) {},
         "tap txtSearch\nkey select-all\ntype NonnaRosa\nkey back"},
        {"tap btnSearch\ntype NonnaRosa\nkey enter\nreject BUILDING PLANS",
         "tap txtSearch\nkey select-all\ntype DonCalzone\nkey enter",
         [](auto& net) { net.onNext("BlockService.refresh", InterceptingTransport::losing()); },
         "key back\nexpect Error connecting\ntap txtMessage\nexpect Loading block..."},
    };
    ASSERT_TRUE(play("tap GO TO BLOCK"));
    for (const auto& way : ways) {
        SCOPED_TRACE(way.search);
        ASSERT_TRUE(play(way.before));
        network().delayNext("BlockService.view", 25);
        ASSERT_TRUE(play(way.search + "\nwait 21\nexpect Error connecting\ntap txtMessage"));
        way.wayHome(network());
        ASSERT_TRUE(play(way.goOn + "\nwait 6"));
        EXPECT_TRUE(play("expect BUILDING PLANS\nexpect x45\nreject DonCalzone\nreject Loading block..."));
        const int refreshes = callsOf("refresh");
        EXPECT_TRUE(play("wait 31"));
        EXPECT_EQ(callsOf("refresh"), refreshes + 1);
    }
}

// The refresh goes out in the second after Enter, and its reply, with a later server time, comes before the search's.
// The player waits for the search all the same, and it begins the visit.
TEST_F(BlockViewTest, ASearchOvertakenByTheRefreshStillVisits) {
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap btnSearch\ntype DonCalzone"));
    // Enter comes in the last hundredth of a second before the server's clock turns to the refresh's second.
    const double refreshAt = Clock::current().date() + 30'000;
    driver().pass(std::floor(refreshAt / 1000) * 1000 - 10 - Clock::current().date());
    // What it says of the player is older than what the refresh said.
    auto older =
        InterceptingTransport::rewriting([](const Value& envelope) { envelope["params"]["user"].set("cash", 7); });
    older.delay = 3;
    network().onNext("BlockService.view", older);
    const int refreshes = callsOf("refresh");
    ASSERT_TRUE(play("key enter\nwait 2\nexpect Searching for DonCalzone's block..."));
    ASSERT_EQ(callsOf("refresh"), refreshes + 1);
    EXPECT_TRUE(play("wait 2\nreject Searching\nreject BUILDING PLANS\nreject x45\nreject Error\nreject $7"));
    EXPECT_TRUE(play("key back\nexpect BUILDING PLANS\nexpect x45"));
}

// Whichever reply brings the player's block ends the wait for it, and a block that got none is asked for again soon.
TEST_F(BlockViewTest, TheBlockComesSoonAfterAWayHomeOrAnOpeningWithoutItsReply) {
    const std::string comes = "expect Error connecting to host\ntap txtMessage\nexpect Loading block...\nwait 5\n"
                              "reject Loading block...\nexpect BUILDING PLANS\nexpect x45";
    network().onNext("BlockService.init", InterceptingTransport::losing());
    EXPECT_TRUE(play("tap GO TO BLOCK\n" + comes));
    const struct {
        InterceptingTransport::Rule rule;
        std::string untilTheError;
    } ways[] = {
        // The late reply comes before the next try would.
        {{.delay = 23}, "wait 21\n"},
        {InterceptingTransport::losing(), ""},
    };
    for (const auto& way : ways) {
        ASSERT_TRUE(play("tap btnSearch\ntype DonCalzone\nkey enter\nreject BUILDING PLANS"));
        network().onNext("BlockService.refresh", way.rule);
        EXPECT_TRUE(play("tap btnCloseSearch\n" + way.untilTheError + comes));
    }
}

/// How the read that catches up with a passed-over action ends, and what the player does until the till is seen empty.
struct CatchUp {
    const char* name;
    InterceptingTransport::Rule rule;
    std::string untilTheTruth;

    friend void PrintTo(const CatchUp& catchUp, std::ostream* out) { *out << catchUp.name; }
};

class ACollectPassedOverAsOlder : public BlockViewTest, public testing::WithParamInterface<CatchUp> {};

// The refusal of COLLECT ALL comes first, and the collect's success is passed over as older. The block is read again
// at once, as the client's own read, which is not told when it fails: the till is empty all the same.
TEST_P(ACollectPassedOverAsOlder, LeavesNothingToCollect) {
    network().delayNext("BlockService.gatherBuilding", 5);
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap collectBadge\nwait 1\ntap COLLECT ALL\n"
                     "expect There is nothing to collect yet.\ntap txtMessage"));
    const int refreshes = callsOf("refresh");
    network().onNext("BlockService.refresh", GetParam().rule);
    EXPECT_TRUE(play("wait 5\nreject Error\nreject Loading"));
    EXPECT_EQ(callsOf("refresh"), refreshes + 1);
    EXPECT_TRUE(play(GetParam().untilTheTruth + "reject x45\nreject COLLECT ALL\nexpect $25,045"));
}

INSTANTIATE_TEST_SUITE_P(BlockViewTest, ACollectPassedOverAsOlder,
                         testing::Values(CatchUp{"ItsReadAnswered", {}, ""},
                                         CatchUp{"ItsReadLost", InterceptingTransport::losing(), "wait 30\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockViewTest, AnOpeningDuringAnOutageCatchesUpQuietlyWhileItIsShown) {
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap btnCloseBlock"));
    network().offline = true;
    ASSERT_TRUE(play("tap GO TO BLOCK\nexpect Error connecting\nkey back\nwait 90"));
    EXPECT_TRUE(play("reject Error connecting\nreject Loading block...\nexpect x45"));
    network().offline = false;
    changeNext("init", [](const Value& params) { params["user"].set("cash", 7777); });
    ASSERT_TRUE(play("tap btnSearch\ntype DonCalzone\nkey enter\nreject BUILDING PLANS"));
    const int triesAtHome = callsOf("init");
    EXPECT_TRUE(play("wait 60\nreject $7,777"));
    EXPECT_EQ(callsOf("init"), triesAtHome);
    EXPECT_TRUE(play("tap btnCloseSearch\nwait 30\nexpect $7,777"));

    network().offline = true;
    ASSERT_TRUE(play("tap btnCloseBlock\nkey back"));
    const int tries = callsOf("init");
    EXPECT_TRUE(play("wait 90\nreject Error connecting"));
    EXPECT_EQ(callsOf("init"), tries);
}

TEST_F(BlockViewTest, AnotherPlayersEmptyBlockWaitsUnderTheOverlay) {
    ASSERT_TRUE(
        play("tap GO TO BLOCK\ntap btnCloseBlock\ntap avatar\ntap SIGN OUT\n@sign-up Carmela\ntap PLACES\ntap BLOCK"));
    // The opening's call times out, and the tries after it are refused.
    network().offline = true;
    network().delayNext("BlockService.init", 1000);
    ASSERT_TRUE(play("tap GO TO BLOCK\nwait 20\nexpect Error connecting\nkey back\nexpect Loading block...\nwait 90"));
    EXPECT_TRUE(play("reject Error connecting\nexpect Loading block...\nreject x45"));
    EXPECT_TRUE(play("key back\ntap CANCEL\nexpect Loading block..."));
    network().offline = false;
    EXPECT_TRUE(play("wait 30\nreject Loading block...\nexpect x45\nexpect Lumber"));
}

// The last session's key went with it. Until the new one has come with its block, the old map waits under the
// overlay, whether it was the player's or another's, and no block call goes out without the key.
TEST_F(BlockViewTest, ANewSessionsBlockWaitsForItsOwnKey) {
    for (const std::string lastSession : {"", "tap btnSearch\ntype DonCalzone\nkey enter\n"}) {
        ASSERT_TRUE(play("tap GO TO BLOCK\n" + lastSession +
                         "tap btnCloseBlock\ntap avatar\ntap SIGN OUT\n"
                         "@sign-in Vincenzo\ntap PLACES\ntap BLOCK"));
        network().offline = true;
        ASSERT_TRUE(play("tap GO TO BLOCK\nexpect Error connecting\nkey back\nexpect Loading block..."));
        network().offline = false;
        EXPECT_TRUE(play("wait 30\nreject Loading block...\nexpect BUILDING PLANS"));
        EXPECT_TRUE(play("tap btnSearch\ntype DonCalzone\nkey enter\nreject BUILDING PLANS\nreject expired\n"
                         "tap btnCloseSearch\nexpect BUILDING PLANS\ntap btnCloseBlock"));
        for (const RecordedCall& call : network().calls)
            if (call.method != "BlockService.init" && call.method.starts_with("BlockService.")) {
                EXPECT_TRUE(call.arguments.items().at(0).truthy()) << call.method;
            }
    }
}

// The overlay waits for the block and for nothing else, and goes with the view however the view goes.
TEST_F(BlockViewTest, LeavingWhileTheBlockIsAwaitedLeavesNoOverlay) {
    const struct {
        std::function<void(InterceptingTransport&)> leave;
        std::string untilLeft;
    } ways[] = {
        {[](auto&) {}, "key back\ntap OKAY\nexpect GO TO BLOCK"},
        {[](auto& net) { net.refuseNext("BlockService.init", "Invalid session key"); },
         "wait 30\nexpect session has expired\nkey back\nexpect SIGN IN"},
    };
    for (const auto& way : ways) {
        network().offline = true;
        ASSERT_TRUE(play("tap GO TO BLOCK\nexpect Error connecting\nkey back\nexpect Loading block..."));
        network().offline = false;
        way.leave(network());
        EXPECT_TRUE(play(way.untilLeft + "\nreject Loading block...\nwait 60\nreject Loading block..."));
    }
}

// The record that the client reads by itself after a lost action is none of the visit's business. A reply that the
// player waited for ends the visit as BACK does, by the way home to the player's own block.
TEST_F(BlockViewTest, OnlyWhatThePlayerWaitsForEndsAVisit) {
    ASSERT_TRUE(play("tap GO TO BLOCK"));
    network().offline = true;
    ASSERT_TRUE(play("tap Lumber Yard\ntap BUILD\nexpect Error connecting\nkey back"));
    network().offline = false;
    ASSERT_TRUE(play("tap btnSearch\ntype DonCalzone\nkey enter\nreject BUILDING PLANS"));
    const int checks = network().calls.count("Mobile.loadUser");
    EXPECT_TRUE(play("wait 16\nreject BUILDING PLANS\nexpect DonCalzone\nreject x45"));
    EXPECT_GT(network().calls.count("Mobile.loadUser"), checks);
    const int wayHome = callsOf("refresh");

    CorvaneApp& app = this->app();
    app.amfLoader->callMethod("Mobile.getCities", app.user->sessionID);
    driver().settle();
    EXPECT_TRUE(play("expect BUILDING PLANS\nexpect x45\nreject DonCalzone\nreject Loading"));
    EXPECT_EQ(callsOf("refresh"), wayHome + 1);
}

/// A collect whose reply is lost, and a record that is sure only 5 seconds later.
class LostCollectTest : public BlockViewTest {
protected:
    void SetUp() override {
        BlockViewTest::SetUp();
        ASSERT_TRUE(play("tap GO TO BLOCK"));
        network().onNext("BlockService.gatherBuilding", InterceptingTransport::losing());
        network().onNext("Mobile.loadUser", {});
        network().delayNext("Mobile.loadUser", 5);
        ASSERT_TRUE(play("tap collectBadge\nexpect Error connecting to host\ntap txtMessage\nexpect x45"));
    }

    /// The record comes, and the reload that follows it is answered 3 seconds later. Whether the overlay was up
    /// meanwhile.
    bool reloadRaisesOverlay(const std::string& method, InterceptingTransport::Rule rule = {}) {
        rule.delay = 3;
        network().onNext("BlockService." + method, std::move(rule));
        EXPECT_TRUE(play("wait 6"));
        const bool raised = app().isLoading();
        EXPECT_TRUE(play("wait 3"));
        return raised;
    }
};

// A visit that has ended is none of the reload's business.
TEST_F(LostCollectTest, TheReloadAtHomeAsksQuietlyForTheHomeBlockAlone) {
    ASSERT_TRUE(play("tap btnSearch\ntype DonCalzone\nkey enter\nkey back\nexpect BUILDING PLANS"));
    const int views = callsOf("view");
    const int refreshes = callsOf("refresh");
    EXPECT_FALSE(reloadRaisesOverlay("refresh"));
    EXPECT_EQ(callsOf("refresh"), refreshes + 1);
    EXPECT_EQ(callsOf("view"), views);
    EXPECT_TRUE(play("expect BUILDING PLANS\nreject x45\nreject DonCalzone"));
}

TEST_F(LostCollectTest, TheReloadDuringASecondVisitAsksForTheBlockVisitedLast) {
    ASSERT_TRUE(play("tap btnSearch\ntype DonCalzone\nkey enter\ntap txtSearch\nkey select-all\ntype NonnaRosa\n"
                     "key enter\nexpect NonnaRosa\nreject BUILDING PLANS"));
    const int views = callsOf("view");
    EXPECT_FALSE(reloadRaisesOverlay("view"));
    ASSERT_EQ(callsOf("view"), views + 1);
    EXPECT_EQ(network().calls.last("BlockService.view").arguments.items().at(1).toText(), "NonnaRosa");
    EXPECT_TRUE(play("reject BUILDING PLANS\nreject Error"));
}

// The block is read again quietly, once the player waits for nothing: the till is empty.
TEST_F(LostCollectTest, TheBlockIsReadAgainOnceThePlayerWaitsForNothing) {
    network().delayNext("BlockService.build", 10);
    ASSERT_TRUE(play("tap Lumber Yard\ntap BUILD\nexpect Beginning construction..."));
    const int refreshes = callsOf("refresh");
    EXPECT_TRUE(play("wait 6\nexpect Beginning construction..."));
    EXPECT_EQ(callsOf("refresh"), refreshes) << "not while the player waits for the build";
    EXPECT_TRUE(play("wait 5\nreject Beginning construction...\nreject x45\nreject Error"));
    EXPECT_EQ(callsOf("refresh"), refreshes + 1);
    EXPECT_EQ(callsOf("gatherBuilding") + callsOf("build"), 2);
}

// A visit goes on, with the visited block asked for again. The way home brings the player's own.
TEST_F(LostCollectTest, AVisitedBlockIsAskedForAgain) {
    ASSERT_TRUE(play("tap btnSearch\ntype DonCalzone\nkey enter\nreject BUILDING PLANS"));
    const int views = callsOf("view");
    constexpr int RENUMBERED = 424242;
    const auto renumber = [](const Value& envelope) {
        envelope["params"]["block"]["buildings"].items().at(0).set("id", RENUMBERED);
    };
    EXPECT_FALSE(reloadRaisesOverlay("view", InterceptingTransport::rewriting(renumber)));
    EXPECT_TRUE(play("expect DonCalzone\nreject BUILDING PLANS\nreject Error"));
    ASSERT_EQ(callsOf("view"), views + 1);
    EXPECT_EQ(network().calls.last("BlockService.view").arguments.items().at(1), "DonCalzone");
    EXPECT_TRUE(app().view<ViewBlockCorvane>()->map()->buildings().buildingById(RENUMBERED));
    EXPECT_TRUE(play("key back\nexpect BUILDING PLANS\nreject x45"));
}

/// How the player leaves a visit.
struct Leaving {
    const char* name;
    std::string leave;

    friend void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }
};

class LeavingAVisit : public LostCollectTest, public testing::WithParamInterface<Leaving> {};

// The visited block that the reload asked for comes after the player has left the visit, and pulls nobody back.
TEST_P(LeavingAVisit, ForgetsTheVisitedBlockOnItsWay) {
    ASSERT_TRUE(play("tap btnSearch\ntype DonCalzone\nkey enter\nreject BUILDING PLANS"));
    const int views = callsOf("view");
    network().delayNext("BlockService.view", 3);
    ASSERT_TRUE(play("wait 6"));
    ASSERT_EQ(callsOf("view"), views + 1) << "the reload is on its way";
    ASSERT_TRUE(play(GetParam().leave + "\nexpect BUILDING PLANS"));
    EXPECT_TRUE(play("wait 3\nexpect BUILDING PLANS\nreject Loading"));
}

INSTANTIATE_TEST_SUITE_P(LostCollectTest, LeavingAVisit,
                         testing::Values(Leaving{"ByTheWayHome", "tap btnCloseSearch"},
                                         Leaving{"ByClosingTheBlock", "tap btnCloseBlock\ntap GO TO BLOCK"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The visited block's reload is the client's own read: its failure is not told, and nothing waits for it.
TEST_F(LostCollectTest, AVisitedBlocksReloadFailsUntold) {
    ASSERT_TRUE(play("tap btnSearch\ntype DonCalzone\nkey enter\nreject BUILDING PLANS"));
    const int views = callsOf("view");
    network().onNext("BlockService.view", InterceptingTransport::losing());
    EXPECT_TRUE(play("wait 6\nexpect DonCalzone\nreject Error\nreject Loading"));
    EXPECT_EQ(callsOf("view"), views + 1);
    EXPECT_TRUE(play("wait 25\nreject Error\nkey back\nexpect BUILDING PLANS"));
}

// Should a tap get past the overlay before this session's key has come, it sends nothing, and the calls that go once
// the key is there carry it, not the last session's.
TEST_F(BlockViewTest, NoBlockCallGoesWithoutThisSessionsKey) {
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap Lumber Yard\ntap BUILD"));
    const Value lastKey = network().calls.last("BlockService.build").arguments.items().at(0);
    ASSERT_TRUE(play("tap btnCloseBlock\ntap avatar\ntap SIGN OUT\n@sign-in Vincenzo\ntap PLACES\ntap BLOCK"));
    changeNext("init", [](const Value& params) { params.erase("blockkey"); });
    ASSERT_TRUE(play("tap GO TO BLOCK\nexpect Loading block..."));
    const std::size_t sent = network().calls.size();
    app().hideLoading();
    ASSERT_TRUE(play("tap collectBadge\nexpect Loading block..."));
    EXPECT_EQ(network().calls.size(), sent);

    ASSERT_TRUE(play("wait 30\nreject Loading block...\ntap collectBadge"));
    const Value key = network().calls.last("BlockService.gatherBuilding").arguments.items().at(0);
    EXPECT_TRUE(key.truthy());
    EXPECT_NE(key.toText(), lastKey.toText());
}

TEST_F(BlockViewTest, ARefusalWithoutAReasonIsStillAnError) {
    network().rewriteNext("BlockService.gatherAllBuildings",
                          [](const Value& envelope) { envelope.set("status", false); });
    EXPECT_TRUE(play("tap GO TO BLOCK\ntap COLLECT ALL\nexpect An unknown error has occurred"));
}

TEST_F(BlockViewTest, AnAbsolutePortraitAddressIsUsedAsItIs) {
    const std::string address = "https://127.0.0.1:1/boss.png";
    changeNext("view", [&](const Value& params) { params["block"]["owner"].set("avatarMedium", address); });
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap btnSearch\ntype DonCalzone\nkey enter"));
    const auto view =
        std::dynamic_pointer_cast<ViewManager>(driver().application().stage().children()[0])->activeView();
    EXPECT_EQ(view->child("ownerPortrait")->child<RemoteImage>("picture")->url(), address);
}

TEST_F(BlockViewTest, AHiddenViewIsSilentAndForgetsTheLastPlayer) {
    network().refuseNext("BlockService.gatherBuilding", "Invalid session key");
    ASSERT_TRUE(
        play("tap GO TO BLOCK\ntap Lumber Yard\ntap BUILD\ntap collectBadge\nexpect session has expired\nkey back"));
    ASSERT_TRUE(play("@sign-up Carmela\nwait 120\ntap PLACES\ntap BLOCK"));
    network().dropNext("BlockService.init");
    EXPECT_TRUE(play("tap GO TO BLOCK\nkey back\nreject Lumber\nreject BUILD NOW\nreject x45"));
    EXPECT_EQ(callsOf("refresh"), 0);
}

TEST_F(BlockViewTest, AVisitEndsWithThePlayerWhoMadeIt) {
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap btnSearch\ntype DonCalzone\nkey enter\nreject BUILDING PLANS"));
    network().refuseNext("BlockService.view", "Invalid session key");
    ASSERT_TRUE(play("key select-all\ntype Nobody\nkey enter\nexpect session has expired\nkey back"));
    ASSERT_TRUE(play("@sign-up Carmela\ntap PLACES\ntap BLOCK"));
    network().dropNext("BlockService.init");
    EXPECT_TRUE(play("tap GO TO BLOCK\nexpect BUILDING PLANS\nreject DonCalzone"));
}

TEST_F(BlockViewTest, ACountdownLeftFromTheLastSessionDoesNotEndTheNext) {
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap Lumber Yard\ntap BUILD\ntap btnCloseBlock\ntap avatar\ntap SIGN OUT"));
    const std::string oldKey = network().calls.last("BlockService.build").arguments.items().at(0).toText();
    ASSERT_TRUE(play("@sign-in Vincenzo\ntap PLACES\ntap BLOCK"));
    network().dropNext("BlockService.init");
    EXPECT_TRUE(play("tap GO TO BLOCK\nkey back\nwait 60\nreject expired"));
    const RecordedCall& refresh = network().calls.last("BlockService.refresh");
    EXPECT_NE(refresh.arguments.items().at(0).toText(), oldKey);
}

TEST_F(BlockViewTest, WhatCannotBeDoneIsSaidAndNotSent) {
    changeNext("init", [](const Value& params) {
        const Value pizzeria = params["block"]["buildings"].items().at(0);
        pizzeria.set("level_max", pizzeria["level"]);
        pizzeria.erase("building_type");
        params["block"].set("row_upgrade_cost", 0);
    });
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap 240 515\ntap UPGRADE\nexpect This building is already at max level\n"
                     "tap OKAY\nkey back\ntap btnZoomOut\ntap btnZoomOut\ntap Row\n"
                     "expect You can't expand your block in that direction right now.\ntap OKAY"));
    EXPECT_EQ(callsOf("upgradeBuilding") + callsOf("addRow"), 0);

    ASSERT_TRUE(play("tap collectBadge"));
    EXPECT_TRUE(logged("Building Collect type=-- unknown building type --"));
    // Fifteen seconds of works cost the least there is.
    EXPECT_TRUE(play("tap Lumber Yard\ntap 315 410\ntap BUILD\ntap BUILD NOW\n"
                     "expect Hurrying this building will cost 1 diamond\nreject 1 diamonds"));
}

TEST_F(BlockViewTest, TheSearchButtonSendsAnEmptyNameButNotThePlaceholder) {
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap btnSearch\ntap 400 300\nexpect Search by name...\ntap btnSearchGo"));
    EXPECT_EQ(callsOf("view"), 0);
    ASSERT_TRUE(play("tap txtSearch\ntap btnSearchGo"));
    EXPECT_EQ(callsOf("view"), 1);
}

TEST_F(BlockViewTest, PanningAFullBlockOnlyMovesBitmaps) {
    ASSERT_TRUE(play("tap GO TO BLOCK\ntap btnSearch\ntype DonCalzone\nkey enter"));
    // The first time over, what comes into sight has to be drawn.
    const std::string thereAndBack = "drag 300 650 150 400\ndrag 150 400 300 650";
    ASSERT_TRUE(play(thereAndBack));
    const auto before = RasterCache::shared().rastersDrawn();
    ASSERT_TRUE(play(thereAndBack));
    EXPECT_EQ(RasterCache::shared().rastersDrawn(), before);
}

} // namespace

} // namespace corvane
