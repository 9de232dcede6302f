#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace corvane {

/// Why a connection failed, in a few words. Failures are told apart by their `cause`; the `detail` only adds to the
/// line, so that a time-out seen by two parties with two limits is written once.
struct ConnectionFault {
    std::string cause;
    std::string detail = {};
};

/// Writes to the diagnostic log why connections to a host fail. A client retries without end while it is cut off, so
/// each cause is written once, until that host answers again. Only the host and port are named: an address may carry
/// a session id or a key.
///
/// Everything that sends shares the platform's one, so that this holds whichever of them saw the failure.
class ConnectionDiagnostics {
public:
    static constexpr std::string_view TIMED_OUT = "the connection timed out";

    void failed(std::string_view address, const ConnectionFault& fault);
    void answered(std::string_view address);

private:
    std::map<std::string, std::set<std::string>> _causesByHost;
};

} // namespace corvane
