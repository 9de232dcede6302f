/*
 * Drives the real transport and picture loader over loopback sockets, against servers that answer,
 * hang up, stay silent or show certificates that are not trusted. A test starts a server and sends
 * to its address through fetch or load, which keep the shared NetworkActivity going until the
 * handler has stored an answer. It then checks that answer, the bytes that the server has
 * received, or the log. Sockets run in real time, while the monitor's delays follow the test
 * clock.
 */
#include "RawHttpServer.h"
#include "platform/display/Bitmap.h"
#include "platform/qt/services/PictureDecoder.h"
#include "platform/qt/services/QtHttpTransport.h"
#include "platform/qt/services/QtPictureLoader.h"
#include "platform/services/ReachabilityMonitor.h"
#include "support/PlatformTest.h"

#include <QBuffer>
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>

namespace corvane {
namespace {

using Kind = HttpRequest::Kind;
using namespace std::string_literals;

// Width and height differ by default, so that a mix-up of the two would show. The fill is the red
// that a drawn picture is later checked for.
std::string encoded(const char* format, int width = 3, int height = 2) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data().toStdString();
}

// An empty string and no value differ: the first closes the connection without a byte sent, the
// second leaves it open and silent.
RawHttpServer::Responder always(std::optional<std::string> bytes) {
    return [bytes](const std::string&) { return bytes; };
}

/// An HTTPS server on this machine with a certificate that it has signed itself, for a name and until a time.
class SelfSignedServer {
public:
    explicit SelfSignedServer(const char* name = "127.0.0.1", long secondsLeft = 600) {
        X509_NAME_add_entry_by_txt(X509_get_subject_name(_certificate.get()), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        // An issuer equal to the subject, together with a signature by the certificate's own key,
        // is what makes it self-signed.
        X509_set_issuer_name(_certificate.get(), X509_get_subject_name(_certificate.get()));
        // The start must lie before the end even for an expired certificate. With 600 seconds left
        // it is 60 seconds ago; with -3600 it is 3660 seconds ago, a minute before the end.
        X509_gmtime_adj(X509_getm_notBefore(_certificate.get()), std::min(secondsLeft, 0L) - 60);
        X509_gmtime_adj(X509_getm_notAfter(_certificate.get()), secondsLeft);
        X509_set_pubkey(_certificate.get(), _key.get());
        // The signature covers the names, the times and the public key, so it comes after they are
        // set.
        X509_sign(_certificate.get(), _key.get(), EVP_sha256());
        _server = std::make_unique<httplib::SSLServer>(_certificate.get(), _key.get());
        // Binding comes before the thread starts, so the port is known when the constructor
        // returns.
        authority = "127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
        url = "https://" + authority;
        _serving = std::thread([this] { _server->listen_after_bind(); });
    }

    ~SelfSignedServer() {
        _server->stop();
        // A std::thread that is destroyed while still joinable ends the process.
        _serving.join();
    }

    std::string authority;
    std::string url;

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> _key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                        EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> _certificate{X509_new(), X509_free};
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _serving;
};

class NetworkTest : public PlatformTest {
protected:
    NetworkTest() {
        platform.http = create<QtHttpTransport>(activity);
        platform.pictures = create<QtPictureLoader>(activity);
    }

    // The platform belongs to the base class and would outlive the activity, which both services
    // were given. They are therefore released here, before the members are destroyed.
    ~NetworkTest() override {
        platform.pictures.reset();
        platform.http.reset();
    }

    // Handlers must run after the call that started the request has returned, so a result that is
    // already there fails the test. If awaitProgress gives up first, value() throws and the test
    // fails instead of hanging.
    template <class Result>
    Result await(const std::optional<Result>& result) {
        EXPECT_FALSE(result) << "it has answered inside the call";
        while (!result && activity.awaitProgress(20'000)) {
        }
        return result.value();
    }

    HttpResponse fetch(Kind kind, const std::string& url, const std::string& body = "packet") {
        std::optional<HttpResponse> response;
        platform.http->send({kind, url, body}, call([&](const HttpResponse& given) { response = given; }));
        return await(response);
    }

    LoadedPicture load(const std::string& url) {
        std::optional<LoadedPicture> picture;
        platform.pictures->load(url, call([&](const LoadedPicture& given) { picture = given; }));
        return await(picture);
    }

    NetworkActivity activity;
};

TEST_F(NetworkTest, ACallIsAPostOfItsPacket) {
    RawHttpServer server(always(RawHttpServer::reply(200, "a\0b"s)));
    // The zero byte would cut the packet short if it were handled as a C string, and its 100,005
    // bytes are more than a small buffer takes in one piece.
    const std::string packet = "\0\3"s + std::string(100'000, 'x') + "end";
    EXPECT_EQ(fetch(Kind::Call, server.url + "/gateway", packet).body, "a\0b"s);
    const std::string request = server.requests().at(0);
    EXPECT_TRUE(request.starts_with("POST /gateway "));
    EXPECT_TRUE(text::contains(request, "Content-Type: application/x-amf\r\n"));
    EXPECT_TRUE(request.ends_with("\r\n\r\n" + packet));
}

TEST_F(NetworkTest, ADroppedConnectionDeliversAPostExactlyOnce) {
    // The server hangs up once without a byte and once after 4 of the 9 bytes announced. In
    // neither case can the client know whether the call was carried out, so sending it again might
    // carry it out twice.
    for (const std::string& sentBeforeDropping : {""s, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"s}) {
        RawHttpServer server(always(sentBeforeDropping));
        EXPECT_FALSE(fetch(Kind::Call, server.url, "first").answered());
        EXPECT_FALSE(fetch(Kind::Call, server.url, "second").answered());
        const auto requests = server.requests();
        // Two calls must give two requests. A repeated POST would make it three or more.
        ASSERT_EQ(requests.size(), 2);
        EXPECT_TRUE(requests[0].ends_with("first") && requests[1].ends_with("second"));
    }
}

TEST_F(NetworkTest, ACallFollowsNoRedirect) {
    RawHttpServer elsewhere(always(RawHttpServer::reply(200, "")));
    // Statuses 307 and 308 ask a client to repeat the POST with its body at the new address, which
    // would hand the packet to another server.
    for (const int status : {302, 307, 308}) {
        RawHttpServer server(always(RawHttpServer::reply(status, "", "Location: " + elsewhere.url + "\r\n")));
        EXPECT_FALSE(fetch(Kind::Call, server.url).succeeded());
        EXPECT_EQ(server.requests().size(), 1);
    }
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST_F(NetworkTest, ACallGoesOnlyWhereNobodyCanListenIn) {
    // Names under .invalid never resolve, so this message shows that the address itself was turned
    // down and not that a lookup failed.
    EXPECT_EQ(fetch(Kind::Call, "http://game.invalid").error, "The gateway must be HTTPS, or on this machine");

    const SelfSignedServer impostor;
    const HttpResponse response = fetch(Kind::Call, impostor.url);
    EXPECT_FALSE(response.answered());
    EXPECT_TRUE(text::contains(response.error, "certificate")) << response.error;
}

TEST_F(NetworkTest, AConnectionThatFailsIsLoggedOnceWithItsCause) {
    const SelfSignedServer selfSigned, expired("127.0.0.1", -3600), misnamed("game.test");
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where nothing listens. Cutting 4 characters removes "http", so that "https" can take its
    // place.
    const std::string closed = "https" + RawHttpServer(always({})).url.substr(4);
    const std::string untrusted = ": the certificate is not trusted ";
    const struct {
        std::string url;
        std::string line;
    } cases[] = {
        {selfSigned.url, "Cannot connect to " + selfSigned.authority + untrusted + "(self-signed)"},
        {expired.url, "Cannot connect to " + expired.authority + untrusted + "(self-signed, expired)"},
        {misnamed.url,
         "Cannot connect to " + misnamed.authority + untrusted + "(self-signed, issued for another host)"},
        {closed, "Cannot connect to " + closed.substr(8) + ": the connection is refused"},
        // A name that Qt makes no sense of, so that it asks no name server, which this machine may not have.
        {"https://a..b", "Cannot connect to a..b:443: the host is not found"},
    };
    for (const auto& [url, line] : cases) {
        // The log is emptied for each case, so the comparison below sees the lines of one host.
        log.clear();
        // Two rounds of a call, a picture and a probe make six failures, which share one line. As
        // the whole line is compared, the test also shows that the path and the key in the query
        // stay out of the log.
        for (int retry = 0; retry < 2; ++retry) {
            EXPECT_TRUE(fetch(Kind::Call, url + "/gateway?key=s3cret").connectionFailed);
            EXPECT_TRUE(load(url + "/face.png?session=s3cret").connectionFailed);
            EXPECT_TRUE(fetch(Kind::Probe, url).connectionFailed);
        }
        EXPECT_EQ(log, std::vector{line});
    }
}

TEST_F(NetworkTest, ASilentHostIsLoggedOnceAsTimedOutUntilItAnswersAgain) {
    // The server's thread reads this while the test changes it, hence the atomic. Declared before
    // the server, it is destroyed after that thread has been joined.
    std::atomic<bool> answering = false;
    RawHttpServer server(
        [&](const std::string&) { return answering ? std::optional(RawHttpServer::reply(200, "")) : std::nullopt; });
    // This transport gives up after 300 ms of silence, the 0.3 s in the expected line.
    platform.http = create<QtHttpTransport>(activity, 300);
    const auto monitor = create<ReachabilityMonitor>(server.url);
    const std::string line =
        "Cannot connect to " + server.url.substr(7) + ": the connection timed out (silent for 0.3 s)";
    for (int outage = 0; outage < 2; ++outage) {
        answering = false;
        EXPECT_TRUE(fetch(Kind::Call, server.url + "/gateway?key=s3cret").connectionFailed);
        EXPECT_TRUE(fetch(Kind::Picture, server.url + "/face.png").connectionFailed);
        // The monitor gives up on its probe sooner than the transport would, and says nothing new.
        monitor->start();
        // The test clock jumps ten seconds at once, so the monitor's limit passes while hardly any
        // real time does.
        clock.advance(10'000);
        EXPECT_FALSE(monitor->available());
        monitor->stop();
        answering = true;
        // An answer ends the outage, so the next round is logged afresh. Two outages give two
        // lines, although each has several failures.
        EXPECT_TRUE(fetch(Kind::Probe, server.url).answered());
    }
    EXPECT_EQ(log, (std::vector{line, line}));
}

TEST_F(NetworkTest, AnAnswerHasASizeLimitEvenWhenCompressed) {
    const std::string tooMuch(QtHttpTransport::MAX_RESPONSE_SIZE + 1, 'x');
    // qCompress puts four bytes of length before the zlib stream, and mid(4) drops them to leave
    // what HTTP calls deflate. The compressed answer is tiny, so a limit on the received bytes
    // alone would let it through.
    const std::string compressed = qCompress(QByteArray::fromStdString(tooMuch)).mid(4).toStdString();
    for (const std::string& answer :
         {RawHttpServer::reply(200, tooMuch), RawHttpServer::reply(200, compressed, "Content-Encoding: deflate\r\n")}) {
        RawHttpServer server(always(answer));
        EXPECT_EQ(fetch(Kind::Call, server.url).error, "The answer is too large");
    }
}

TEST_F(NetworkTest, AProbeTakesAnErrorStatusForAnAnswer) {
    std::optional<RawHttpServer> server(always(RawHttpServer::reply(404, "")));
    const std::string url = server->url;
    EXPECT_TRUE(fetch(Kind::Probe, url).answered());
    // Destroying the server frees its port, so the same address now refuses connections.
    server.reset();
    EXPECT_FALSE(fetch(Kind::Probe, url).answered());
}

TEST_F(NetworkTest, StalledPicturesHoldUpNoCallAndCanBeCancelled) {
    RawHttpServer server([](const std::string& request) {
        return request.starts_with("POST") ? std::optional(RawHttpServer::reply(200, "")) : std::nullopt;
    });
    std::vector<PictureLoader::Ticket> loads;
    // By default Qt opens at most six connections to one host over HTTP/1.1. Twelve stalled
    // pictures would use them up, and a call that had to share them would wait.
    for (int picture = 0; picture < 12; ++picture)
        loads.push_back(platform.pictures->load(server.url + "/stalled.png", call([](auto&) { ADD_FAILURE(); })));
    EXPECT_TRUE(fetch(Kind::Call, server.url).succeeded());

    // Cancelling must end the requests without running their handlers, each of which would fail
    // the test.
    for (const auto ticket : loads)
        platform.pictures->cancel(ticket);
    EXPECT_FALSE(activity.busy());
}

TEST_F(NetworkTest, APictureReportsTheAddressThatWasAskedForUnlessRedirected) {
    RawHttpServer server([](const std::string& request) {
        if (request.starts_with("GET /moved"))
            return RawHttpServer::reply(302, "see there", "Location: /new%20place.png\r\n");
        return RawHttpServer::reply(request.starts_with("GET /missing") ? 404 : 200, encoded("png"));
    });
    // The scheme in capitals, the space, the dot segments and the mixed escapes are forms that URL
    // handling tends to normalise. The loader must still report the exact string that it was
    // given.
    const std::string odd = "HTTP" + server.url.substr(4) + "/a b/%7e/../é.png?x=%41";
    const LoadedPicture picture = load(odd);
    EXPECT_EQ(picture.url, odd);
    EXPECT_EQ(picture.pixels.width(), 3);
    EXPECT_EQ(load(server.url + "/moved").url, server.url + "/new%20place.png");

    // The missing picture comes with a valid PNG as its body, so it is the 404 that must make it
    // fail. The other addresses are no HTTP addresses at all, yet they too must be reported back
    // unchanged.
    for (const std::string& url : {server.url + "/missing", "file:///etc/passwd"s, "data:image/png,x"s, ""s}) {
        const LoadedPicture failure = load(url);
        EXPECT_TRUE(failure.failed() && !failure.error.empty()) << url;
        EXPECT_EQ(failure.url, url);
    }
}

TEST_F(NetworkTest, AnOldPictureGivesUpItsPixelsAndCanStillBeShown) {
    RawHttpServer server(always(RawHttpServer::reply(200, encoded("png", 800, 800))));
    const BitmapData old = load(server.url + "/old").pixels;
    // A weak pointer watches the unpacked pixels without keeping them alive. They must go when the
    // second picture is loaded, even though the old BitmapData is still held.
    const std::weak_ptr<const Image> pixels = old.image()->unpacked();
    load(server.url + "/new");
    EXPECT_TRUE(pixels.expired());

    // The pixels are gone by now, so drawing has to obtain them again from what the old picture
    // still keeps. Red at the centre shows that it did.
    stage->addChild(create<Bitmap>(old))->setSize(50, 50);
    EXPECT_EQ(colorAt(25, 25), 0xFF0000u);
}

TEST_F(NetworkTest, OnlyPngJpegAndGifOfBoundedSizeAreDecoded) {
    const std::string gif = "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s;
    // A side of exactly MAX_PICTURE_SIDE is accepted and one more is refused, the first tried on
    // the width and the second on the height.
    for (const std::string& good : {encoded("png"), encoded("jpeg"), gif, encoded("png", MAX_PICTURE_SIDE, 1)})
        EXPECT_TRUE(decodePicture(good));
    // Forty bytes of a PNG still hold its signature and its header with the size, 33 bytes
    // together, but not the whole picture. A valid header must therefore not be enough.
    for (const std::string& bad : {encoded("bmp"), "<svg xmlns='http://www.w3.org/2000/svg' width='3' height='2'/>"s,
                                   encoded("png").substr(0, 40), encoded("png", 1, MAX_PICTURE_SIDE + 1), ""s})
        EXPECT_FALSE(decodePicture(bad));
}

} // namespace
} // namespace corvane
