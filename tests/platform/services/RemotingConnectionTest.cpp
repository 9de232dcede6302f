/*
 * Checks that each way a call can end becomes one event that names its call, with a fake gateway
 * in place of the network. The fixture connects and notes every result, fault and status event as
 * one line of text. The tests then pick calls from the gateway's list and answer them in an order
 * of their own.
 */
#include "platform/services/RemotingConnection.h"

#include "support/PlatformTest.h"

namespace corvane {
namespace {

class RemotingConnectionTest : public PlatformTest {
protected:
    RemotingConnectionTest() {
        connection->connect("https://game.test/gateway");
        for (const auto type : {RemotingEvent::RESULT, RemotingEvent::FAULT, RemotingEvent::STATUS})
            connection->addEventListener(type, call([this](RemotingEvent& event) {
                                             // The code and the value follow each other without a
                                             // space, as the expected lines hold one or the other:
                                             // "Call.Failed" for a status, "sold" for a result.
                                             heard.push_back(event.callId + " " + std::string(event.type()) + " " +
                                                             std::string(event.code) + event.value.toText());
                                         }));
    }

    Ref<RemotingConnection> connection = create<RemotingConnection>();
    std::vector<std::string> heard;
};

TEST_F(RemotingConnectionTest, EveryOutcomeNamesItsCallWhateverTheOrder) {
    for (const char* id : {"a", "b", "c", "d", "e"})
        connection->call(id, "Mobile.buy", {1}, {{"request", id}});
    const CallLog& calls = gateway->calls;
    EXPECT_EQ(calls[1].headers, Value::record({{"request", "b"}}));

    // The body is a proper response, but status 500 decides: "unread" must not turn up among the
    // events.
    gateway->respond(calls[4].ticket, {.status = 500, .body = calls[4].responseWith("unread").body});
    gateway->dropConnection(calls[1]);
    gateway->reply(calls[3], "sold");
    gateway->answerWithGarbage(calls[0]);
    gateway->fault(calls[2], "broken");
    EXPECT_EQ(heard, (std::vector<std::string>{"e remotingStatus Call.Failed", "b remotingStatus Call.Failed",
                                               "d remotingResult sold", "a remotingStatus Call.BadVersion",
                                               "c remotingFault broken"}));
}

TEST_F(RemotingConnectionTest, ClosingOrDroppingItGivesUpItsCalls) {
    connection->call("a", "Mobile.buy", {});
    connection->close();
    EXPECT_FALSE(gateway->isWaiting(gateway->calls[0]));

    connection->connect("https://game.test/gateway");
    connection->call("b", "Mobile.buy", {});
    connection->call("c", "Mobile.buy", {});
    // The listener gives up the fixture's reference while the connection is still sending it the
    // event. The connection must get through that and still cancel call c.
    connection->addEventListener(RemotingEvent::RESULT, call([&] { connection.reset(); }));
    gateway->reply(gateway->calls[1], "sold");
    EXPECT_FALSE(gateway->isWaiting(gateway->calls[2]));
}

TEST_F(RemotingConnectionTest, AFailedCallIsLoggedUnlessTheTransportHasSaidWhy) {
    connection->call("a", "Mobile.buy", {});
    connection->call("b", "Mobile.buy", {});
    gateway->respond(gateway->calls[0].ticket, {.status = 500});
    // Both calls report the same status event. Just the first is logged here, because
    // connectionFailed marks a failure whose cause the transport has already logged.
    gateway->respond(gateway->calls[1].ticket, {.error = "Connection refused", .connectionFailed = true});
    EXPECT_EQ(heard, (std::vector<std::string>{"a remotingStatus Call.Failed", "b remotingStatus Call.Failed"}));
    EXPECT_EQ(log, std::vector<std::string>{"A call has failed: HTTP status 500"});
}

} // namespace
} // namespace corvane
