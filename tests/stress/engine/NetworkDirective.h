#pragma once

#include <string>

namespace corvane {
class InterceptingTransport;
}

namespace corvane::stress {

/// Carries out a scenario's directive on the network, and says whether it was one. See tools/drive/README.md.
///
/// `@lose METHOD [SECONDS]`, `@hold METHOD SECONDS`, `@unreachable METHOD`, `@server down` and `@server up`.
/// Throws std::runtime_error for a directive of these names whose arguments are wrong.
bool playNetworkDirective(InterceptingTransport& network, const std::string& name, const std::string& arguments);

} // namespace corvane::stress
