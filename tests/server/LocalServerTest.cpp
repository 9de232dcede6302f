/*
 * Runs the real server on a local port and talks to it over HTTP, with the world kept in a file.
 * Tests start the server themselves, and may stop it, change the options or the file, and start
 * again on the same directory. They cover what survives on disk, which requests are turned down,
 * how pictures are drawn and when starting must fail. One test needs no server and checks the
 * rasteriser's pixels directly.
 */
#include "server/LocalServer.h"

#include "platform/data/Assets.h"
#include "platform/data/Credential.h"
#include "platform/qt/raster/SvgRasteriser.h"
#include "server/ServerTest.h"

#include <QImage>
#include <httplib.h>

#include <filesystem>
#include <fstream>

namespace corvane::server {
namespace {

using remoting::CONTENT_TYPE;
using remoting::GATEWAY_PATH;

class OverHttp : public testing::Test {
protected:
    OverHttp() {
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        options.dataDirectory = testing::TempDir() + "corvane-world-" + std::to_string(getpid());
        options.rasteriser = std::make_shared<SvgRasteriser>();
    }

    ~OverHttp() override {
        // The server has the world file open, so it is stopped before the directory is removed.
        server.reset();
        std::filesystem::remove_all(options.dataDirectory);
    }

    void start() {
        // emplace destroys a server that is still running before it builds the new one. If the
        // constructor throws, the optional is left empty, so a test may try again.
        server.emplace(options);
        client.emplace(server->baseUrl());
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
    }

    remoting::Reply post(const std::string& method, Value::List arguments = {}) {
        const remoting::Request request{method, std::move(arguments), {{"request", Value::record({{"id", "r1"}})}}};
        const auto response = client->Post(GATEWAY_PATH, remoting::encodeRequest(request), CONTENT_TYPE);
        // When no response came, an empty body is handed to the decoder instead of reading through
        // an empty result.
        return remoting::decodeReply(response ? response->body : "");
    }

    Value sealed(const std::string& text) const {
        return credential::urlEncode(credential::encrypt(text, options.settings.loginPassPhrase, 0));
    }

    // Gives an empty string for a file that can't be opened. The suffix "-wal" selects SQLite's
    // write-ahead log, which lies beside the main file.
    std::string fileBytes(const std::string& suffix = "") const {
        std::ifstream file(worldFile() + suffix, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void expectRefusedAndUntouched(const std::string& reason) {
        const std::string before = fileBytes();
        try {
            start();
            ADD_FAILURE() << "it started";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "cannot use the world in " + worldFile() + ": " + reason);
        }
        // Compared inside EXPECT_TRUE so that a difference does not print the whole binary file.
        EXPECT_TRUE(fileBytes() == before);
    }

    std::string worldFile() const { return options.dataDirectory + "/world.sqlite"; }

    ServerOptions options = testOptions();
    std::optional<LocalServer> server;
    std::optional<httplib::Client> client;
};

TEST_F(OverHttp, AnAccountSurvivesAKillAndItsSecretsAreNotStored) {
    const auto signUpAndDie = [this] {
        start();
        post("Mobile.register", {sealed("Vito"), sealed("tell nobody"), sealed("tell nobody"), "v@example.com", "M"});
        raise(SIGKILL);
    };
    // The child process dies without running any destructor, so only what had reached the file can
    // be found afterwards. With GoogleTest's default fork style, it shares the directory name made
    // in the constructor, and the parent opens the same world.
    ASSERT_EXIT(signUpAndDie(), testing::KilledBySignal(SIGKILL), "");

    start();
    const Value session = post("Mobile.init", {sealed("Vito"), sealed("tell nobody")}).body["params"]["session"];
    EXPECT_EQ(post("Mobile.loadUser", {session}).body["params"]["user"]["name"], "Vito");
    // Recent writes may still be only in the log, so both files are searched. Finding the e-mail
    // address first proves that the search looks at the right data; without that, the two absences
    // would mean little.
    const std::string stored = fileBytes() + fileBytes("-wal");
    EXPECT_NE(stored.find("v@example.com"), stored.npos);
    EXPECT_EQ(stored.find("tell nobody"), stored.npos);
    EXPECT_EQ(stored.find(session.toText()), stored.npos);
}

TEST_F(OverHttp, BadRequestsAreTurnedDownAndTheServerCarriesOn) {
    start();
    const std::string call = remoting::encodeRequest({"Mobile.loadApp"});
    EXPECT_EQ(client->Post(GATEWAY_PATH, call.substr(0, call.size() - 1), CONTENT_TYPE)->status, 400);
    EXPECT_EQ(client->Post(GATEWAY_PATH, call, "text/plain")->status, 415);
    EXPECT_EQ(client->Post("/elsewhere", call, CONTENT_TYPE)->status, 404);
    // Compressed, a megabyte of one letter is tiny on the wire. The 413 therefore shows that the
    // limit counts the unpacked size.
    client->set_compress(true);
    EXPECT_EQ(client->Post(GATEWAY_PATH, std::string(1 << 20, 'x'), CONTENT_TYPE)->status, 413);
    client->set_compress(false);

    EXPECT_EQ(post("Mobile.loadUser", {"forged"}).body["errors"].at(0), "Invalid session key");
    const auto fault = post("Mobile.printMoney");
    EXPECT_TRUE(fault.isFault);
    // Even a fault carries the id from the request's header, so a client can match it to its call.
    EXPECT_EQ(fault.body["requestID"], "r1");
    EXPECT_TRUE(post("Mobile.loadApp").body["status"].truthy());
}

TEST_F(OverHttp, TheBodyOfARefusedRequestIsNotTakenForTheNext) {
    start();
    // The body is itself a complete GET request. If the server answered 415 and left these bytes
    // unread on an open connection, it would take them for the next request and answer 200.
    const std::string hidden = "GET / HTTP/1.1\r\n\r\n";
    const std::string request = std::string("POST ") + GATEWAY_PATH + " HTTP/1.1\r\nContent-Type: text/plain\r\n" +
                                "Content-Length: " + std::to_string(hidden.size()) + "\r\n\r\n" + hidden;
    const std::string address = server->baseUrl();
    const sockaddr_in peer{.sin_family = AF_INET,
                           .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1))),
                           .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // A plain socket is used because the client library would not show a second, unasked-for
    // answer.
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&peer), sizeof peer), 0);
    ASSERT_EQ(write(connection, request.data(), request.size()), std::ssize(request));
    std::string answers;
    // Reads until a 200 turns up or the server closes the connection, so a passing run depends on
    // the close.
    for (char byte = 0; answers.find("200 OK") == answers.npos && read(connection, &byte, 1) == 1;)
        answers += byte;
    close(connection);
    EXPECT_TRUE(answers.starts_with("HTTP/1.1 415") && !answers.ends_with("200 OK")) << answers;
}

TEST_F(OverHttp, PicturesAreLookedUpAndServedAsPng) {
    start();
    const std::string_view asset = Assets::below("world/images/").at(0).path;
    // Cuts off the first directory and the extension: "world/images/a/b.svg" becomes
    // "/images/a/b", the path under which the server offers it.
    const std::string path(asset.substr(asset.find('/'), asset.rfind('.') - asset.find('/')));
    const auto picture = client->Get(path + ".png");
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    EXPECT_TRUE(picture->body.starts_with("\x89PNG"));
    EXPECT_TRUE(client->Get(path + ".png")->body == picture->body);
    for (const std::string& missing : {path + ".svg", "/images/.." + path + ".png", std::string("/images/.png"),
                                       "/images/" + std::string(8000, 'a') + ".png"})
        EXPECT_EQ(client->Get(missing)->status, 404) << missing;
}

TEST(SvgRasteriser, LayersAreScaledShiftedAndReadBackByAnotherDecoder) {
    const auto square = [](const std::string& paint) {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='3'><rect width='2' height='2' " + paint +
               "/></svg>";
    };
    // Offsets are in the SVG's own units and are scaled with the drawing. At scale 2 the 4 by 3
    // drawing becomes 8 by 6; the first square covers pixels 0 to 3 both ways, and the second,
    // shifted by 2 and 1, covers 4 to 7 across and 2 to 5 down.
    const Drawing drawing{{{square("fill='#102030'")}, {square("fill='#f00' opacity='0.2'"), 2, 1}}, 2};
    const QImage image = QImage::fromData(QByteArray::fromStdString(SvgRasteriser().toPng(drawing)), "PNG");
    ASSERT_EQ(image.size(), QSize(8, 6));
    EXPECT_EQ(image.pixel(3, 3), 0xFF102030);
    // An opacity of 0.2 gives an alpha of 0.2 * 255 = 51, or 0x33, with red still at full
    // strength. The pixel at 7, 1 lies just above this square and stays transparent.
    EXPECT_EQ(image.pixel(7, 5), 0x33FF0000u);
    EXPECT_EQ(image.pixel(7, 1), 0u);
}

TEST_F(OverHttp, IdleConnectionsHoldUpNeitherCallsNorStopping) {
    start();
    std::list<httplib::Client> idlers;
    // The clock starts before the connections are made, so the 4 seconds cover both answering 30
    // clients that stay connected and stopping while they are idle.
    const auto began = std::chrono::steady_clock::now();
    while (idlers.size() < 30) {
        idlers.emplace_back(server->baseUrl()).set_keep_alive(true);
        ASSERT_EQ(idlers.back().Get("/")->status, 200);
    }
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(4));
}

TEST_F(OverHttp, APortInUseIsAnError) {
    start();
    options.port = std::stoi(server->baseUrl().substr(server->baseUrl().rfind(':') + 1));
    EXPECT_THROW(LocalServer{options}, std::runtime_error);
}

TEST_F(OverHttp, ANewerOrDamagedFileIsReportedAndLeftAlone) {
    start();
    server.reset();
    // The temporary Database is closed at the end of this statement, before the file's bytes are
    // read for comparison.
    Database(worldFile()).run("UPDATE areas SET version = 99");
    expectRefusedAndUntouched("it was written by a newer version of Corvane");

    // Opening for both reading and writing keeps the content, so just the last 4,096 bytes are
    // replaced. The ofstream further down empties the file first.
    std::fstream(worldFile(), std::ios::in | std::ios::out).seekp(-4096, std::ios::end) << std::string(4096, 'x');
    expectRefusedAndUntouched("it is damaged");

    // SQLite applies a log it finds beside a database, so the old one must not be left next to the
    // new content.
    std::filesystem::remove(worldFile() + "-wal");
    std::ofstream(worldFile()) << std::string(5000, 'x');
    expectRefusedAndUntouched("file is not a database");
}

TEST_F(OverHttp, AnAreaThatIsNewToAWorldCatchesUpWithItOnce) {
    start();
    post("Mobile.register", {sealed("Vito"), sealed("a"), sealed("a"), "v@example.com", "M"});
    server.reset();
    auto areas = allAreas();
    areas.push_back({
        .name = "pets",
        .schema = {"CREATE TABLE pets (owner TEXT)"},
        .seed = [](World& world) { world.db.run("INSERT INTO pets VALUES ('nobody')"); },
        .welcome = [](World& world, Player& player) { world.db.run("INSERT INTO pets VALUES (?)", player.name); },
    });
    // The first opening creates the table, seeds it and welcomes Vito, who signed up before the
    // area existed. The temporary game is gone before the next one opens the file.
    Game(options, areas, "");
    // New schema steps go at the end, since a world runs just those it has not had yet. Running
    // the first again would fail on the existing table, and a second seed or welcome would add
    // rows to the two expected.
    areas.back().schema.push_back("ALTER TABLE pets ADD kind DEFAULT 'cat'");
    Game(options, areas, "").transact([](World& world) {
        EXPECT_EQ(world.db.value("SELECT group_concat(owner || ' ' || kind) FROM pets"), "nobody cat,Vito cat");
    });
}

} // namespace
} // namespace corvane::server
