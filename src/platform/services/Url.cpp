#include "platform/services/Url.h"

#include "platform/data/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace corvane::url {
namespace {

constexpr std::string_view RESERVED = "@;/?:&=+$,#";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAlphanumeric(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string escape(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isAlphanumeric(c) || kept.find(c) != kept.npos)
            escaped += c;
        else
            escaped += {'%', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
    }
    return escaped;
}

/// The byte that `text` begins with, if that is a percent sequence.
std::optional<char> escapedByte(std::string_view text) {
    unsigned char byte = 0;
    if (text.size() < 3 || text[0] != '%' || std::from_chars(&text[1], &text[2] + 1, byte, 16).ptr != &text[2] + 1)
        return {};
    return static_cast<char>(byte);
}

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
    return escape(address, std::string(RESERVED) + "-_.!~*'()");
}

std::string escapeComponent(std::string_view text) {
    return escape(text, "-_.~");
}

std::string unescapeWhole(std::string_view address) {
    std::string plain;
    while (!address.empty()) {
        const auto byte = escapedByte(address);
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

} // namespace corvane::url
