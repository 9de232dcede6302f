#include "server/core/HttpListener.h"

#include <array>
#include <future>

namespace corvane::server {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
constexpr std::size_t MAX_CONNECTIONS = 128;
/// Far longer than a client keeps an idle connection, so that none is closed under a call that is on its way.
constexpr time_t IDLE_SECONDS = 600;

class ThreadForEachTask : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        std::erase_if(_tasks, [](const std::future<void>& running) {
            return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        _tasks.push_back(std::async(std::launch::async, std::move(task)));
    }

    void shutdown() override { _tasks.clear(); }

private:
    std::vector<std::future<void>> _tasks;
};

/// In place of the library's SO_REUSEPORT, with which a second server would silently share the port.
void allowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Whether this thread's connection has been answered with an error.
thread_local bool hasFailed = false;

/// Some of a request that was turned down may be unread, and must not be taken for the next one.
void endAfterError(const httplib::Request&, httplib::Response& response) {
    hasFailed = response.status >= 400;
    if (hasFailed) {
        response.headers.erase("Keep-Alive");
        response.headers.erase("Connection");
        response.set_header("Connection", "close");
    }
}

/// Closing a socket with unread bytes resets it, and the client could lose the answer.
void discardTheRest(httplib::Stream& stream) {
    ::shutdown(stream.socket(), SHUT_WR);
    for (std::array<char, 4096> bytes{}; stream.read(bytes.data(), bytes.size()) > 0;) {
    }
}

} // namespace

HttpListener::HttpListener(int port) {
    new_task_queue = [] { return new ThreadForEachTask; };
    set_tcp_nodelay(true);
    set_socket_options(allowQuickRestart);
    set_keep_alive_timeout(IDLE_SECONDS);
    set_keep_alive_max_count(INT_MAX);
    set_post_routing_handler(endAfterError);
    _port = port == 0 ? bind_to_any_port(LOOPBACK) : bind_to_port(LOOPBACK, port) ? port : -1;
    if (_port < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + std::strerror(errno));
    // The library's backlog of five would make a burst of picture requests wait a second.
    ::listen(svr_sock_, MAX_CONNECTIONS);
}

HttpListener::~HttpListener() {
    finish();
}

std::string HttpListener::baseUrl() const {
    return std::string("http://") + LOOPBACK + ":" + std::to_string(_port);
}

void HttpListener::start() {
    _acceptor = std::thread([this] { listen_after_bind(); });
}

void HttpListener::finish() {
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    if (listening == INVALID_SOCKET && !_acceptor.joinable())
        return;
    ::shutdown(listening, SHUT_RDWR);
    {
        const std::scoped_lock lock(_mutex);
        for (const socket_t connection : _connections)
            ::shutdown(connection, SHUT_RDWR);
    }
    if (_acceptor.joinable())
        _acceptor.join();
    ::close(listening);
}

bool HttpListener::process_and_close_socket(socket_t socket) {
    if (admit(socket))
        httplib::detail::process_client_socket(socket, IDLE_SECONDS, 0, write_timeout_sec_, 0,
                                               std::bind_front(&HttpListener::converse, this));
    const std::scoped_lock lock(_mutex);
    _connections.erase(socket);
    return ::close(socket) == 0;
}

bool HttpListener::converse(httplib::Stream& stream) {
    hasFailed = false;
    for (bool closed = false; !closed && !hasFailed;)
        if (!process_request(stream, false, closed, nullptr))
            return false;
    if (hasFailed)
        discardTheRest(stream);
    return true;
}

bool HttpListener::admit(socket_t socket) {
    const std::scoped_lock lock(_mutex);
    return svr_sock_ != INVALID_SOCKET && _connections.size() < MAX_CONNECTIONS && _connections.insert(socket).second;
}

} // namespace corvane::server
