#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace corvane {

/// Writes to the diagnostic log why connections to a host fail. A client retries without end while it is cut off, so
/// each cause is written once, until that host answers again. Only the host and port are named: an address may carry
/// a session id or a key.
class ConnectionDiagnostics {
public:
    void failed(std::string_view address, const std::string& cause);
    void answered(std::string_view address);

private:
    std::map<std::string, std::set<std::string>> _causesByHost;
};

} // namespace corvane
