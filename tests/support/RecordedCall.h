#pragma once

#include "platform/data/Remoting.h"
#include "platform/services/HttpTransport.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace corvane {

/// A remote call as the gateway would read it.
struct RecordedCall {
    RecordedCall(const HttpRequest& request, HttpTransport::Ticket sentAs) : url(request.url), ticket(sentAs) {
        remoting::Request packet = remoting::decodeRequest(request.body);
        method = packet.method;
        arguments = Value::list(packet.arguments);
        headers = Value::record(packet.headers);
        responseName = packet.responseName;
    }

    std::string requestId() const { return headers["request"]["id"].toText(); }

    HttpResponse responseWith(const Value& body, bool isFault = false) const {
        return {.status = 200, .body = remoting::encodeReply({body, isFault, responseName})};
    }

    std::string url;
    HttpTransport::Ticket ticket;
    std::string method;
    Value arguments; ///< A list.
    Value headers;   ///< A record.
    std::string responseName;
};

/// Every call so far, oldest first.
class CallLog : public std::deque<RecordedCall> {
public:
    int count(std::string_view method) const {
        return static_cast<int>(std::count_if(begin(), end(), [&](const auto& call) { return call.method == method; }));
    }

    /// The latest call of that method, or of any. Throws when there is none.
    const RecordedCall& last(std::string_view method = {}) const {
        for (auto call = rbegin(); call != rend(); ++call)
            if (method.empty() || call->method == method)
                return *call;
        throw std::logic_error("there was no call " + std::string(method));
    }
};

} // namespace corvane
