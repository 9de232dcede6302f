#pragma once

#include "platform/data/Value.h"

namespace corvane {

/// One remote call.
struct AMFLoaderRequest {
    /// Draws the id.
    AMFLoaderRequest(std::string method, Value::List params);

    std::string method; ///< As it was called: "Mobile.getCrimes".
    Value::List params;
    std::string requestID; ///< The MD5 digest of the method, then five random digits.
    double requestTime;    ///< In milliseconds since the Unix epoch.
};

} // namespace corvane
