/*
 * Handles connections one after another on a thread of its own: it reads a request, records it,
 * asks the responder and sends the bytes as they are. The port is bound before that thread starts,
 * so the url can be used as soon as the constructor returns. A mutex guards the recorded requests,
 * which tests read while the thread adds to them.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace corvane {

/// A loopback server that sends whatever bytes a test wants, so that it can misbehave as no library would.
class RawHttpServer {
public:
    /// Gets the whole request. Its bytes are sent and the connection is closed; with none it is left open and silent.
    using Responder = std::function<std::optional<std::string>(const std::string& request)>;

    explicit RawHttpServer(Responder responder) : _responder(std::move(responder)) {
        // The port is left at zero, so the system picks a free one and getsockname tells which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_listener, generic, size) || listen(_listener, 32) || getsockname(_listener, generic, &size))
            throw std::runtime_error("cannot listen");
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        _thread = std::thread(&RawHttpServer::serve, this);
    }

    ~RawHttpServer() {
        // The shutdown makes a blocked accept fail, which ends the loop in serve. The descriptor
        // is closed after the join, so that its number cannot be reused while the thread still
        // needs it.
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
        for (const int connection : _silent)
            close(connection);
    }

    // Each extra header must bring its own line end, because the blank line follows directly.
    static std::string reply(int status, const std::string& body, const std::string& headers = {}) {
        return "HTTP/1.1 " + std::to_string(status) +
               " X\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers + "\r\n" +
               body;
    }

    std::vector<std::string> requests() {
        const std::lock_guard lock(_mutex);
        return _requests;
    }

    std::string url;

private:
    void serve() {
        for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
            const auto answer = respondTo(readRequest(connection));
            if (!answer) {
                _silent.push_back(connection);
                continue;
            }
            // Without MSG_NOSIGNAL, a client that has already hung up would end the test process
            // with SIGPIPE.
            send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
            close(connection);
        }
    }

    std::optional<std::string> respondTo(const std::string& request) {
        if (request.empty())
            return std::nullopt;
        const std::lock_guard lock(_mutex);
        // The responder runs under the lock, so it must not call requests(), which would wait for
        // itself.
        return _responder(_requests.emplace_back(request));
    }

    /// Empty for a connection that the client has opened in advance and does not use.
    static std::string readRequest(int connection) {
        const timeval patience{.tv_sec = 2};
        // The limit holds for each recv. An idle connection can thus keep the next one waiting for
        // two seconds.
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string request;
        char byte = 0;
        // Reading single bytes stops exactly at the blank line, with the body still unread.
        while (!request.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1)
            request += byte;
        constexpr std::string_view LENGTH = "Content-Length: ";
        const std::size_t at = request.find(LENGTH);
        // Without the header nothing is left to read, and the request ends with its headers.
        for (auto left = at == request.npos ? 0 : std::stoul(request.substr(at + LENGTH.size()));
             left > 0 && recv(connection, &byte, 1, 0) == 1; --left)
            request += byte;
        return request;
    }

    Responder _responder;
    const int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::mutex _mutex;
    std::vector<std::string> _requests;
    std::vector<int> _silent;
    std::thread _thread;
};

} // namespace corvane
