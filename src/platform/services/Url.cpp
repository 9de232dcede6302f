/*
 * Escapes whole addresses and judges where they lead. The questions about hosts all start from
 * originOf(), which cuts out the scheme and the authority in lower case and gives an empty
 * authority for anything but http and https. The callers then strip the port, or the user name, as
 * they need.
 */
#include "platform/services/Url.h"

#include "platform/data/Percent.h"
#include "platform/data/Text.h"

#include <algorithm>
#include <charconv>

namespace corvane::url {
namespace {

constexpr std::string_view RESERVED = "@;/?:&=+$,#";

struct Origin {
    bool secure = false;
    std::string authority; ///< In lower case; empty for what is no web address.
};

Origin originOf(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    const std::string scheme = text::toLower(address.substr(0, schemeEnd));
    if (schemeEnd == address.npos || (scheme != "http" && scheme != "https"))
        return {};
    const std::string_view rest = address.substr(schemeEnd + 3);
    return {scheme == "https", text::toLower(rest.substr(0, rest.find_first_of("/?#")))};
}

// Strips trailing digits only if a colon stands before them: "[::1]:80" gives "[::1]", while
// "[::1]" ends in a bracket and stays whole.
std::string_view withoutPort(std::string_view authority) {
    const std::size_t last = authority.find_last_not_of("0123456789");
    return last != authority.npos && authority[last] == ':' ? authority.substr(0, last) : authority;
}

bool isLoopbackQuad(std::string_view host) {
    // Anything that the resolver would take for a name, such as 127.0.0.999, could be any machine.
    const char* const end = host.data() + host.size();
    const char* position = host.data();
    for (int part = 0; part < 4; ++part) {
        unsigned char value = 0;
        const auto [next, error] = std::from_chars(position, end, value);
        const bool padded = next - position > 1 && *position == '0';
        if (error != std::errc() || padded || (part < 3 ? next == end || *next != '.' : next != end))
            return false;
        position = part < 3 ? next + 1 : next;
    }
    return host.starts_with("127.");
}

} // namespace

std::string escapeWhole(std::string_view address) {
    return percent::encode(address, std::string(RESERVED) + "-_.!~*'()");
}

std::string unescapeWhole(std::string_view address) {
    std::string plain;
    while (!address.empty()) {
        const auto byte = percent::leadingByte(address);
        // A sequence for a reserved character is copied one character at a time, so "%41%2F"
        // becomes "A%2F". Decoded text is not looked at again: "%2541" gives "%41".
        const bool decoded = byte && RESERVED.find(*byte) == RESERVED.npos;
        plain += decoded ? *byte : address.front();
        address.remove_prefix(decoded ? 3 : 1);
    }
    return plain;
}

bool isWebAddress(std::string_view address) {
    const auto isControl = [](unsigned char c) { return c < ' '; };
    const std::string authority = originOf(address).authority;
    return !withoutPort(authority).empty() && authority.find_first_of(" \\") == authority.npos &&
           std::none_of(address.begin(), address.end(), isControl);
}

bool isLoopback(std::string_view address) {
    const std::string authority = originOf(address).authority;
    const std::string_view host = withoutPort(authority);
    return host == "localhost" || host == "[::1]" || isLoopbackQuad(host);
}

bool isConfidential(std::string_view address) {
    return isWebAddress(address) && (originOf(address).secure || isLoopback(address));
}

std::string hostAndPort(std::string_view address) {
    const Origin origin = originOf(address);
    const std::size_t userEnd = origin.authority.rfind('@');
    std::string hostPort = origin.authority.substr(userEnd == std::string::npos ? 0 : userEnd + 1);
    // An unchanged size means that withoutPort() found no port to strip, so the scheme's own is
    // added.
    if (!hostPort.empty() && withoutPort(hostPort).size() == hostPort.size())
        hostPort += origin.secure ? ":443" : ":80";
    return hostPort;
}

} // namespace corvane::url
