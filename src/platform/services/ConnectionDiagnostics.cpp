/*
 * Writes a host's failure cause when it is new, and forgets the host's causes once it answers.
 */
#include "platform/services/ConnectionDiagnostics.h"

#include "platform/services/Log.h"
#include "platform/services/Url.h"

namespace corvane {

void ConnectionDiagnostics::failed(std::string_view address, const ConnectionFault& fault) {
    const std::string host = url::hostAndPort(address);
    // insert() gives false for a known cause, so a different detail alone writes nothing.
    if (!_causesByHost[host].insert(fault.cause).second)
        return;
    const std::string detail = fault.detail.empty() ? "" : " (" + fault.detail + ")";
    trace("Cannot connect to " + host + ": " + fault.cause + detail);
}

void ConnectionDiagnostics::answered(std::string_view address) {
    _causesByHost.erase(url::hostAndPort(address));
}

} // namespace corvane
