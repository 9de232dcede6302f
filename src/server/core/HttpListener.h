#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <thread>

namespace corvane::server {

/// An HTTP server on loopback that gives each connection a thread. The library's own way with connections polls while
/// they are idle, lets a few idle ones hold up all others, and waits seconds for them when it is stopped.
class HttpListener : public httplib::Server {
public:
    /// Takes the port, or a free one for 0. Throws std::runtime_error if it cannot.
    explicit HttpListener(int port);
    ~HttpListener() override;

    std::string baseUrl() const;
    void start();
    /// Cuts every connection and waits for the handlers that are running.
    void finish();

private:
    bool process_and_close_socket(socket_t socket) override; // NOLINT(readability-identifier-naming)
    bool converse(httplib::Stream& stream);
    bool admit(socket_t socket);

    int _port = 0;
    std::thread _acceptor;
    std::mutex _mutex;
    std::set<socket_t> _connections;
};

} // namespace corvane::server
