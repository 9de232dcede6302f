/*
 * Sends the loader's calls through the Qt transport to an HTTP server that listens on a thread of
 * its own. `answer` runs on the server's side and chooses the reply by the method's name. A test
 * makes a call, and `outcome` then lets the network work until it is idle and returns the latest
 * event.
 */
#include "framework/utils/AMFLoader.h"
#include "platform/qt/services/QtHttpTransport.h"
#include "support/FrameworkTest.h"

#include <httplib.h>

#include <thread>

namespace corvane {
namespace {

/// The real transport against a gateway on this machine. The method that is called says how it answers.
struct RemoteCallsOverHttp : FrameworkTest {
    RemoteCallsOverHttp() {
        server.Post("/gateway", answer);
        // The system picks a free port, which must be known before the loader gets its address.
        const int port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // Waits until the thread is serving, so that the first call finds the server and
        // `stopServer` has something to stop.
        while (!server.is_running())
            std::this_thread::yield();

        platform.http = create<QtHttpTransport>(activity);
        loader = create<AMFLoader>("http://127.0.0.1:" + std::to_string(port) + "/gateway");
        for (const auto type :
             {AMFLoaderEvent::ON_DATA_LOADED, AMFLoaderEvent::ON_DATA_ERROR, AMFLoaderEvent::ON_DATA_TIMEOUT})
            loader->addEventListener(type, call([this](const AMFLoaderEvent& event) { events.push_back(event); }));
    }

    ~RemoteCallsOverHttp() override {
        // `platform` outlives the members declared here, so the transport has to be released while
        // `activity` still exists. The thread must be joined before its member is destroyed, or
        // the program would terminate.
        loader = nullptr;
        platform.http = nullptr;
        stopServer();
    }

    // Static because it needs nothing from the fixture, whose members belong to the test's thread.
    // The request's id goes back in the body, so that the loader can tell which call is answered.
    static void answer(const httplib::Request& request, httplib::Response& response) {
        const RecordedCall call({HttpRequest::Kind::Call, "", request.body}, 0);
        const Value body = Value::record({{"requestID", call.requestId()}, {"params", call.arguments}});
        response.set_content(call.method == "page" ? "<html>" : call.responseWith(body, call.method == "fault").body,
                             remoting::CONTENT_TYPE);
    }

    // May run twice, as ARefusedConnection stops the server before the destructor does. A thread
    // that has been joined is not joinable and is passed over.
    void stopServer() {
        server.stop();
        if (listener.joinable())
            listener.join();
    }

    const AMFLoaderEvent& outcome() {
        while (activity.busy() && activity.awaitProgress(10'000)) {
        }
        // Throws if there was no event at all, since 0 - 1 wraps to a huge index. When the network
        // is already idle, a repeated call gives the same event again.
        return events.at(events.size() - 1);
    }

    httplib::Server server;
    std::thread listener;
    NetworkActivity activity;
    Ref<AMFLoader> loader;
    std::vector<AMFLoaderEvent> events;
};

TEST_F(RemoteCallsOverHttp, AReply) {
    const auto request = loader->callMethod("echo", "é", 1.5);
    EXPECT_EQ(outcome().params, Value::list({"é", 1.5}));
    EXPECT_EQ(outcome().request(), request);
}

TEST_F(RemoteCallsOverHttp, ALateReply) {
    loader->callMethod("echo");
    // The clock passes the time-out before `outcome` handles the network, so the time-out is
    // reported first, however fast the server was.
    clock.advance(25'000);
    EXPECT_TRUE(outcome().is(AMFLoaderEvent::ON_DATA_LOADED));
    EXPECT_EQ(outcome().request(), nullptr);
    EXPECT_TRUE(events.front().is(AMFLoaderEvent::ON_DATA_TIMEOUT));
}

TEST_F(RemoteCallsOverHttp, AFault) {
    loader->callMethod("fault");
    EXPECT_TRUE(outcome().is(AMFLoaderEvent::ON_DATA_ERROR));
    EXPECT_EQ(outcome().methodCalled, "fault");
}

TEST_F(RemoteCallsOverHttp, AnAnswerThatIsNotRemoting) {
    // "<html>" comes under the remoting content type, so it is the body that gives it away.
    loader->callMethod("page");
    EXPECT_EQ(outcome().errorString, "Invalid route to AMFPHP");
}

TEST_F(RemoteCallsOverHttp, ARefusedConnection) {
    stopServer();
    loader->callMethod("echo");
    EXPECT_EQ(outcome().errorString, "Error connecting to host");
    // Joined so that one check shows both to be empty: the event does not say which call failed,
    // yet the loader stops awaiting it.
    EXPECT_EQ(outcome().requestID + outcome().methodCalled, "");
    EXPECT_TRUE(loader->awaitedCalls().empty());
}

} // namespace
} // namespace corvane
