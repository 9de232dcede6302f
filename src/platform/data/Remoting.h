#pragma once

#include "platform/data/Value.h"

#include <string>
#include <string_view>

/// The packets that a remote call and its answer travel in, one message each. The decoders throw DecodeError.
namespace corvane::remoting {

inline constexpr char CONTENT_TYPE[] = "application/x-amf";
inline constexpr char GATEWAY_PATH[] = "/api/flash/gateway.php";

struct Request {
    std::string method; ///< As in "Mobile.loadApp".
    Value::List arguments;
    Value::Members headers;
    std::string responseName = "/1"; ///< What the reply is addressed to.
};

struct Reply {
    Value body;
    bool isFault = false;
    std::string responseName = "/1";
};

std::string encodeRequest(const Request& request);
Request decodeRequest(std::string_view packet);

std::string encodeReply(const Reply& reply);
Reply decodeReply(std::string_view packet);

} // namespace corvane::remoting
