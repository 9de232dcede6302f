#include "platform/services/ConnectionDiagnostics.h"

#include "platform/services/Log.h"
#include "platform/services/Url.h"

namespace corvane {

void ConnectionDiagnostics::failed(std::string_view address, const std::string& cause) {
    const std::string host = url::hostAndPort(address);
    if (_causesByHost[host].insert(cause).second)
        trace("Cannot connect to " + host + ": " + cause);
}

void ConnectionDiagnostics::answered(std::string_view address) {
    _causesByHost.erase(url::hostAndPort(address));
}

} // namespace corvane
