/*
 * Checks how the loader pairs calls with replies, faults and time-outs, using a recording gateway
 * and a clock that the tests move by hand. A test makes a call, takes it from the gateway's record
 * with `sent`, has it answered or lets time pass, and looks at the events. `heard` has their names
 * in order, and `last` holds the latest loader event in full.
 */
#include "framework/utils/AMFLoader.h"

#include "framework/utils/MD5.h"
#include "framework/utils/Utils.h"
#include "support/FrameworkTest.h"

namespace corvane {
namespace {

struct RemoteCalls : FrameworkTest {
    RemoteCalls() {
        for (const auto type : {AMFLoaderEvent::ON_DATA_LOADED, AMFLoaderEvent::ON_DATA_ERROR,
                                AMFLoaderEvent::ON_DATA_TIMEOUT, AMFLoaderEvent::ON_FAULT}) {
            listen(*loader, type);
            loader->addEventListener(type, call([this](const AMFLoaderEvent& event) { last = event; }));
        }
        // These come as an AMFCallEvent, so they appear in `heard` but not in `last`.
        listen(*loader, AMFCallEvent::CALL_FAILED, AMFCallEvent::CALL_ENDED);
    }

    // Means the newest call at that moment, so after another `callMethod` it gives a different
    // one.
    const RecordedCall& sent() { return gateway->calls.last(); }

    Ref<AMFLoader> loader = create<AMFLoader>("https://game.test/gateway");
    // Empty until the first event, so a test may look into it only after one has arrived.
    std::optional<AMFLoaderEvent> last;
};

TEST_F(RemoteCalls, ACallCarriesItsArgumentsItsIdAndTheStoredHeaders) {
    loader->addHeader("app", Value::record({{"id", "a"}}));
    loader->addHeader("gone", Value::record());
    // Adding a header again replaces its value, so just one `app` is sent, with "b". The loader
    // adds `request` itself.
    loader->addHeader("app", Value::record({{"id", "b"}}));
    loader->removeHeader("gone");
    const auto request = loader->callMethod("Mobile.getCrimes", std::string("s"), 2, true);

    EXPECT_EQ(sent().method, "Mobile.getCrimes");
    EXPECT_EQ(sent().arguments, Value::list({"s", 2, true}));
    EXPECT_EQ(sent().headers, Value::record({{"request", Value::record({{"id", request->requestID}})},
                                             {"app", Value::record({{"id", "b"}})}}));
    EXPECT_TRUE(request->requestID.starts_with(MD5::encrypt("Mobile.getCrimes")));
    // The 32 hexadecimal digits of the MD5 and five more characters.
    EXPECT_EQ(request->requestID.size(), 37u);
}

TEST_F(RemoteCalls, AnIdThatHasBeenUsedIsDrawnAgain) {
    Utils::seedRandom(1);
    const auto first = loader->callMethod("Mobile.getCrimes");
    // The same seed repeats the same draws, so only the loader's memory of used ids can make the
    // new one differ.
    Utils::seedRandom(1);
    EXPECT_NE(loader->callMethod("Mobile.getCrimes")->requestID, first->requestID) << "while it is pending";
    // By now the first call has timed out and is no longer pending. Its id must stay reserved all
    // the same, or a late reply could be taken for the new call's.
    clock.advance(60'000);
    Utils::seedRandom(1);
    EXPECT_NE(loader->callMethod("Mobile.getCrimes")->requestID, first->requestID) << "while its reply may yet come";
}

TEST_F(RemoteCalls, RepliesAreMatchedInAnyOrder) {
    const auto first = loader->callMethod("Mobile.a");
    const auto second = loader->callMethod("Mobile.b");
    // Answers the second call first, as that is the newest.
    gateway->answer(sent());
    EXPECT_EQ(last->request(), second);
    EXPECT_EQ(loader->awaitedCalls(), std::vector{first});

    gateway->answer(gateway->calls.front());
    // Goes well past the time-out: a call that was answered must not report one.
    clock.advance(60'000);
    EXPECT_EQ(heard, (Texts{"onDataLoaded", "callEnded", "onDataLoaded", "callEnded"}));
}

// Needs neither loader nor gateway, because the event reads the envelope by itself.
TEST(RemoteReply, FillsTheEventFromTheEnvelope) {
    const auto read = [](Value::Members envelope) {
        return AMFLoaderEvent(AMFLoaderEvent::ON_DATA_LOADED, Value::record(std::move(envelope)));
    };
    // The `method` inside `params` goes before the outer one. Each error is followed by a space,
    // hence the one at the end of "One Two ".
    const auto full = read({{"status", "0"},
                            {"curtime", 1700000000},
                            {"method", "outer"},
                            {"params", Value::record({{"method", "inner"}})},
                            {"errors", Value::list({"One", "Two"})}});
    EXPECT_TRUE(full.success);
    EXPECT_EQ(full.serverTime, "1700000000");
    EXPECT_EQ(full.methodCalled, "inner");
    EXPECT_EQ(full.errorString, "One Two ");

    // An empty inner `method` falls back to the outer one, and an envelope without a `status` does
    // not count as a success.
    const auto bare = read({{"method", "outer"}, {"params", Value::record({{"method", ""}})}});
    EXPECT_EQ(bare.methodCalled, "outer");
    EXPECT_FALSE(bare.success);
    EXPECT_EQ(bare.serverTime + bare.errorString, "");
    EXPECT_EQ(read({{"errors", "Bare"}}).errors, Texts{"Bare"});
}

TEST_F(RemoteCalls, ALateReplyFollowsTheTimeOutWithoutItsRequest) {
    loader->callMethod("Mobile.loadApp");
    // The time-out comes at exactly 20,000: nothing one step before, and all three events on the
    // next.
    clock.advance(19'999);
    EXPECT_EQ(heard, Texts{});
    clock.advance(1);
    EXPECT_EQ(takeHeard(), (Texts{"onDataTimeout", "callFailed", "callEnded"}));
    EXPECT_EQ(last->methodCalled, "Mobile.loadApp");

    clock.advance(5000);
    gateway->answer(sent());
    // The time-out has already ended the call, so there is no second "callEnded". The reply still
    // carries its id but no longer leads to a request.
    EXPECT_EQ(heard, Texts{"onDataLoaded"});
    EXPECT_EQ(last->request(), nullptr);
    EXPECT_EQ(last->requestID, sent().requestId());
}

TEST_F(RemoteCalls, AFaultThatNamesItsCallEndsIt) {
    const auto request = loader->callMethod("Mobile.train");
    gateway->fault(sent(), Value::record({{"requestID", request->requestID}}));
    // With the call ended by its fault, no time-out may follow.
    clock.advance(60'000);
    EXPECT_EQ(heard, (Texts{"onDataError", "callFailed", "callEnded"}));
    EXPECT_EQ(last->methodCalled, "Mobile.train");
}

TEST_F(RemoteCalls, AFailureThatNamesNoCallIsStillTracedToItOnce) {
    // Each step calls `sent` only when it runs, so it acts on the call of its own round. The last
    // reply has no request id and causes no loader event; just the two call events tell of it.
    const std::pair<std::function<void()>, Texts> failures[] = {
        {[&] { gateway->fault(sent(), Value::record()); }, {"onFault", "callFailed", "callEnded"}},
        {[&] { gateway->dropConnection(sent()); }, {"onDataError", "callFailed", "callEnded"}},
        {[&] { gateway->answerWithGarbage(sent()); }, {"onDataError", "callFailed", "callEnded"}},
        {[&] {
             gateway->reply(sent(), Value::record({{"sid", "hush"}}));
         },
         {"callFailed", "callEnded"}},
    };
    AMFLoader::Request failed;
    loader->addEventListener(AMFCallEvent::CALL_FAILED, call([&](AMFCallEvent& event) { failed = event.request; }));
    for (const auto& [fail, events] : failures) {
        const auto request = loader->callMethod("Mobile.bust");
        fail();
        EXPECT_EQ(takeHeard(), events);
        EXPECT_EQ(failed, request);
        EXPECT_TRUE(loader->awaitedCalls().empty());
        clock.advance(20'000);
        // The time-out is still reported later, but without a second "callFailed" or "callEnded".
        EXPECT_EQ(takeHeard(), Texts{"onDataTimeout"});
    }
    EXPECT_TRUE(logged("dropped a reply"));
    // The log mentions that a reply was dropped but must not repeat what was in it.
    EXPECT_FALSE(logged("hush"));
}

TEST_F(RemoteCalls, TheConnectionClosesWhenIdleAndTheNextCallOpensIt) {
    // The call times out at 40,000 and the connection closes at 60,000, so the time-out alone does
    // not close it.
    loader->setTimeout(40'000);
    loader->callMethod("Mobile.a");
    clock.advance(59'999);
    EXPECT_TRUE(loader->connected());
    clock.advance(1);
    EXPECT_FALSE(loader->connected());

    loader->callMethod("Mobile.b");
    gateway->answer(sent());
    // A reply's event names the method without its class, whereas a time-out gives the full
    // "Mobile.loadApp".
    EXPECT_EQ(last->methodCalled, "b");
}

TEST_F(RemoteCalls, AListenerMayCallAgainAndDropTheLoader) {
    // `std::exchange` empties the fixture's reference first, so the loader loses it in the middle
    // of reporting its own event, right after making a new call.
    loader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED,
                             call([&] { std::exchange(loader, nullptr)->callMethod("Mobile.b"); }));
    loader->callMethod("Mobile.a");
    gateway->answer(sent());
    clock.advance(60'000);
    // The first call still ends properly. The second is never answered, and no time-out is heard
    // for it once the loader has been dropped.
    EXPECT_EQ(heard, (Texts{"onDataLoaded", "callEnded"}));
}

} // namespace
} // namespace corvane
