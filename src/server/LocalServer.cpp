#include "server/LocalServer.h"

#include "platform/data/DecodeError.h"
#include "server/Areas.h"
#include "server/core/Game.h"
#include "server/core/HttpListener.h"
#include "server/core/PictureCache.h"

#include <malloc.h>

namespace corvane::server {
namespace {

constexpr std::size_t MAX_REQUEST_BYTES = 256 << 10;
constexpr std::size_t PICTURE_CACHE_BYTES = 1 << 20;
/// Freed blocks of this size and above go straight back to the system.
constexpr int RETURNED_BLOCK_BYTES = 256 << 10;

enum Status { Ok = 200, BadRequest = 400, NotFound = 404, TooLarge = 413, WrongMediaType = 415, ServerError = 500 };

} // namespace

class LocalServer::Site {
public:
    explicit Site(ServerOptions options)
        : _options(std::move(options)), _listener(_options.port), _game(_options, allAreas(), _listener.baseUrl()) {
        _listener.set_pre_routing_handler(std::bind_front(&Site::route, this));
        _listener.Post(remoting::GATEWAY_PATH,
                       httplib::Server::HandlerWithContentReader(std::bind_front(&Site::serveCall, this)));
        _listener.start();
    }

    ~Site() { _listener.finish(); }

    std::string baseUrl() const { return _listener.baseUrl(); }

private:
    using Routing = httplib::Server::HandlerResponse;

    /// Answers everything but calls, so that no other request has its body read or its path run through a pattern.
    Routing route(const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" || request.method == "HEAD")
            serveGet(request.path, response);
        else if (request.method != "POST" || request.path != remoting::GATEWAY_PATH)
            response.status = NotFound;
        else if (!request.get_header_value("Content-Type").starts_with(remoting::CONTENT_TYPE))
            response.status = WrongMediaType;
        else
            return Routing::Unhandled;
        return Routing::Handled;
    }

    void serveGet(const std::string& path, httplib::Response& response) {
        try {
            if (path == "/" || path == remoting::GATEWAY_PATH)
                response.set_content("Corvane is open for business.\n", "text/plain");
            else if (const auto png = picture(path))
                response.set_content(*png, "image/png");
            response.status = response.body.empty() ? NotFound : Ok;
        } catch (const std::exception& error) {
            _options.reportError(std::string("a picture failed: ") + error.what());
            response.status = ServerError;
        }
    }

    std::optional<std::string> picture(const std::string& path) {
        if (auto cached = _pictures.find(path))
            return cached;
        const auto drawing = _options.rasteriser ? _game.drawing(path) : std::nullopt;
        if (!drawing)
            return std::nullopt;
        std::string png = _options.rasteriser->toPng(*drawing);
        _pictures.keep(path, png);
        return png;
    }

    void serveCall(const httplib::Request&, httplib::Response& response, const httplib::ContentReader& readBody) {
        // Counted here because the library's own limit overlooks chunked and compressed bodies.
        std::string packet;
        const auto take = [&](const char* bytes, std::size_t size) {
            return packet.append(bytes, size).size() <= MAX_REQUEST_BYTES;
        };
        if (!readBody(take)) {
            response.status = packet.size() > MAX_REQUEST_BYTES ? TooLarge : BadRequest;
            return;
        }
        try {
            const auto reply = _game.answer(remoting::decodeRequest(packet));
            response.set_content(remoting::encodeReply(reply), remoting::CONTENT_TYPE);
        } catch (const DecodeError&) {
            response.status = BadRequest;
        }
    }

    const ServerOptions _options;
    HttpListener _listener;
    Game _game;
    PictureCache _pictures{PICTURE_CACHE_BYTES};
};

LocalServer::LocalServer(ServerOptions options) : _site(std::make_unique<Site>(std::move(options))) {
    // Left to itself, malloc raises this threshold to the largest block yet freed, and from then on every connection's
    // thread keeps the megabytes that one password hash or picture needed.
    mallopt(M_MMAP_THRESHOLD, RETURNED_BLOCK_BYTES);
    // With one arena, what one thread frees is of use to the others.
    mallopt(M_ARENA_MAX, 1);
}

LocalServer::~LocalServer() = default;

std::string LocalServer::baseUrl() const {
    return _site->baseUrl();
}

} // namespace corvane::server
