/*
 * Tests services that need no real machine, on fakes for the gateway, the files, the browser and
 * the alerts. Time passes when a test advances the clock, so timeouts and waits of days cost
 * nothing. Most tests start a service, move the clock and compare the events or log lines that
 * came of it. What has to last beyond one object, such as stored values or the count of launches,
 * is checked by creating the object anew.
 */
#include "platform/services/ConnectionDiagnostics.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/RatingPrompt.h"
#include "platform/services/ReachabilityMonitor.h"
#include "platform/services/SilentAudio.h"
#include "platform/services/SocialExtension.h"
#include "support/PlatformTest.h"

namespace corvane {
namespace {

using namespace std::string_literals;
using ServicesTest = PlatformTest;
using Texts = std::vector<std::string>;

constexpr double DAY = 86'400'000;

TEST_F(ServicesTest, TheMonitorKeepsProbingAndReportsChanges) {
    const auto monitor = create<ReachabilityMonitor>("https://game.test");
    std::vector<bool> reports;
    monitor->addEventListener(ReachabilityMonitor::STATUS, call([&] { reports.push_back(monitor->available()); }));
    monitor->start();
    // Four states give three reports: the first finding counts as a change even when it is a
    // failure, and the repeated true is passed over.
    for (const bool reachable : {false, true, true, false}) {
        gateway->reachable = reachable;
        clock.advance(70'000);
    }
    EXPECT_EQ(reports, (std::vector{false, true, false}));

    monitor->stop();
    // A stopped monitor must leave no timer behind on the clock.
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(ServicesTest, AProbeThatIsNeverAnsweredCountsAsUnreachable) {
    struct Silence : HttpTransport {
        // Tickets count up from 1, so the last one is also the number of probes sent.
        Ticket send(HttpRequest, Handler) override { return ++sent; }
        void cancel(Ticket ticket) override { cancelled = ticket; }
        Ticket sent = 0;
        Ticket cancelled = 0;
    };
    const auto silence = create<Silence>();
    platform.http = silence;
    const auto monitor = create<ReachabilityMonitor>("https://game.test");
    int reports = 0;
    monitor->addEventListener(ReachabilityMonitor::STATUS, call([&] { ++reports; }));
    monitor->start();
    // The first probe runs out after 10 s and is cancelled under its ticket, 1. Within the
    // remaining 5 s the monitor has sent a second one.
    clock.advance(15'000);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(silence->cancelled, 1);
    EXPECT_EQ(silence->sent, 2);

    // Probes go on failing for another minute, yet the log keeps its single line.
    clock.advance(60'000);
    EXPECT_EQ(log, Texts{"Cannot connect to game.test:443: the connection timed out (no answer within 10 s)"});
}

TEST_F(ServicesTest, EachCauseOfFailureIsLoggedOnceForAHostUntilItAnswers) {
    ConnectionDiagnostics diagnostics;
    const ConnectionFault faults[] = {
        {"refused"}, {"timed out", "after 10 s"}, {"refused"}, {"timed out", "after 60 s"}};
    // Eight failures give four lines, two for each host. The second "refused" is no news, nor is
    // "timed out" with other details, since the cause alone counts.
    for (const ConnectionFault& fault : faults) {
        diagnostics.failed("https://game.test/gateway", fault);
        diagnostics.failed("https://game.test:8443/picture.png", fault);
    }
    // The answer comes from port 443, so just that host's causes are forgotten. The last refusal
    // is logged for it and not for port 8443, which makes five lines.
    diagnostics.answered("https://game.test/ping");
    diagnostics.failed("https://game.test/gateway", {"refused"});
    diagnostics.failed("https://game.test:8443/picture.png", {"refused"});
    EXPECT_EQ(log, (Texts{"Cannot connect to game.test:443: refused", "Cannot connect to game.test:8443: refused",
                          "Cannot connect to game.test:443: timed out (after 10 s)",
                          "Cannot connect to game.test:8443: timed out (after 10 s)",
                          "Cannot connect to game.test:443: refused"}));
}

TEST_F(ServicesTest, AKeyValueStoreKeepsWhatWasFlushed) {
    // The slash in the name is escaped and gives the file "..%2Fapp.store", so the name cannot
    // lead out of the storage folder.
    KeyValueStore store("../app");
    store.data().set("kept", "1");
    ASSERT_TRUE(store.flush());
    store.data().set("lost", "2");
    // A second store reads the file afresh. It finds what was flushed and not what was set
    // afterwards.
    EXPECT_EQ(KeyValueStore("../app").data(), Value::record({{"kept", "1"}}));

    // A file that cannot be read as a store counts as an empty one and not as an error.
    files->contents.at("/storage/..%2Fapp.store") = "\x0A garbage";
    EXPECT_EQ(KeyValueStore("../app").data(), Value::record());
    // Clearing must remove the file as well as the values in memory.
    store.clear();
    EXPECT_EQ(store.data().size(), 0);
    EXPECT_TRUE(files->contents.empty());
}

TEST_F(ServicesTest, TheBrowserOpensOnlyWebAddresses) {
    EXPECT_FALSE(browser->open("file:///bin/sh"));
    EXPECT_TRUE(browser->open("https://example.com"));
    EXPECT_EQ(browser->opened, std::vector{"https://example.com"s});
}

TEST_F(ServicesTest, TheSocialStandInAnswersLaterAndOnlyWhenSignedIn) {
    const auto social = create<SocialExtension>(SocialProfile{"7", "Vin Cenzo", "male", "v@example.com"});
    std::vector<std::string> heard;
    social->addEventListener(SocialEvent::REQUEST_FAILED, call([&] { heard.emplace_back("failed"); }));
    social->addEventListener(SocialEvent::SIGNED_IN, call([&] { social->requestOwnProfile(); }));
    social->addEventListener(SocialEvent::REQUEST_ANSWERED, call([&](SocialEvent& answer) {
                                 heard.push_back(answer.graphPath + " " + answer.profiles.at(0).email);
                             }));
    social->initFacebook("1", "");
    // This request comes before the sign-in and must fail. The one made by the SIGNED_IN listener
    // succeeds, so "failed" is heard first, and neither may be heard before settle().
    social->requestOwnProfile();
    social->signIn({"email"});
    EXPECT_TRUE(heard.empty());
    settle();
    EXPECT_EQ(heard, (std::vector{"failed"s, "me v@example.com"s}));
}

TEST_F(ServicesTest, ASoundKeepsTimeWithoutAnOutput) {
    // A second of 8-bit mono at 1000 Hz.
    const std::string file =
        "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\xE8\x03\0\0\xE8\x03\0\0\x01\0\x08\0data\xE8\x03\0\0"s +
        std::string(1000, '\x80');
    SilentAudio output;
    const auto channel = output.play(std::make_shared<std::string>(file), {.startTime = 200, .loops = 2});
    int completions = 0;
    channel->addEventListener(SoundChannel::COMPLETE, call([&] { ++completions; }));
    // Each pass runs from 200 to 1000 ms and so takes 800 ms. After 900 ms the second pass is 100
    // ms old, at position 300. Both passes end after 1600 ms, which the next 700 ms complete.
    clock.advance(900);
    EXPECT_DOUBLE_EQ(channel->position(), 300);
    EXPECT_EQ(completions, 0);
    clock.advance(700);
    EXPECT_EQ(completions, 1);

    // The header takes 44 bytes, so these 45 pieces, from empty to a whole header, hold no sample.
    // Each must still complete, which with the earlier sound makes 46.
    for (std::size_t size = 0; size <= 44; ++size) {
        const auto cutShort = output.play(std::make_shared<std::string>(file, 0, size), {});
        cutShort->addEventListener(SoundChannel::COMPLETE, call([&] { ++completions; }));
        clock.advance(1);
    }
    EXPECT_EQ(completions, 46);
}

class RatingPromptTest : public PlatformTest {
protected:
    RatingPromptTest() { platform.settings.storeHost = "store.test"; }

    /// Each launch is a new run of the application. Tells whether it has asked.
    bool launch() {
        // The old prompt is replaced, so what carries over to the next launch has to be stored
        // outside it.
        prompt = create<RatingPrompt>(RatingPrompt::Texts{}, RatingPrompt::Schedule{3, 0, 1, 2});
        for (const auto type :
             {RatingPrompt::RATE_SELECTED, RatingPrompt::LATER_SELECTED, RatingPrompt::NEVER_SELECTED})
            prompt->addEventListener(type, call([this](Event& event) { answer = event.type(); }));
        prompt->applicationLaunched();
        return !alerts->open.empty();
    }

    Ref<RatingPrompt> prompt;
    std::string_view answer;
};

TEST_F(RatingPromptTest, AsksAtTheThirdLaunchAndRemindsTwice) {
    // The second launch takes place because the first gives false. Neither may ask, which leaves
    // it to the third.
    EXPECT_FALSE(launch() || launch());
    // The first question and two reminders make three rounds. A launch on the same day stays
    // quiet, and one a day later asks again.
    for (int time = 0; time < 3; ++time) {
        ASSERT_TRUE(launch());
        alerts->choose(alerts->open.front().backButton);
        EXPECT_EQ(answer, RatingPrompt::LATER_SELECTED.text);
        EXPECT_FALSE(launch());
        clock.advance(DAY);
    }
    EXPECT_FALSE(launch());
}

TEST_F(RatingPromptTest, RatingOpensTheStoreAndEndsTheAsking) {
    // The chain stops at the first launch that asks, so an alert is open when the choice is made.
    ASSERT_TRUE(launch() || launch() || launch());
    alerts->choose(0);
    EXPECT_EQ(answer, RatingPrompt::RATE_SELECTED.text);
    EXPECT_EQ(browser->opened, std::vector{platform.settings.storePageAddress()});
    // Ten days would be long enough for a reminder, so silence here shows that rating has ended
    // the asking for good.
    clock.advance(10 * DAY);
    EXPECT_FALSE(launch());
}

} // namespace
} // namespace corvane
