#pragma once

#include "platform/events/Callback.h"

#include <cstdint>
#include <string>

namespace corvane {

struct HttpRequest {
    /// Each kind has connections of its own, so pictures never hold up calls.
    enum class Kind {
        Call,    ///< A POST of a remoting packet. It is sent at most once, and never to a redirect.
        Picture, ///< A GET that follows redirects.
        Probe    ///< A HEAD, to which any answer will do.
    };

    Kind kind;
    std::string url;
    std::string body;
};

struct HttpResponse {
    /// 0 when no whole answer came; `error` then says why.
    int status = 0;
    std::string body;
    /// Where the answer came from, if not from the address that was asked.
    std::string redirectedTo;
    std::string error;
    /// The connection failed, and the transport has written why to the diagnostic log, so its callers need not.
    bool connectionFailed = false;

    bool answered() const { return status != 0; }
    bool succeeded() const { return status >= 200 && status < 300; }
    /// Why it has not succeeded.
    std::string failure() const { return answered() ? "HTTP status " + std::to_string(status) : error; }
};

/// Everything that the client sends goes through here.
class HttpTransport : public Object {
public:
    using Ticket = std::uint64_t;
    using Handler = CallbackOf<const HttpResponse&>;

    /// `onDone` runs once, later, unless the request is cancelled. No ticket is 0.
    virtual Ticket send(HttpRequest request, Handler onDone) = 0;
    /// A ticket that is finished or unknown is no error.
    virtual void cancel(Ticket ticket) = 0;
};

} // namespace corvane
