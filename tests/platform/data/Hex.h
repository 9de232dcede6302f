#pragma once

#include <string>
#include <string_view>

namespace corvane {

/// Bytes written as pairs of hexadecimal digits, with 'quoted text' between them.
inline std::string hex(std::string_view notation) {
    std::string bytes;
    for (std::size_t at = 0; at < notation.size(); ++at) {
        if (notation[at] == '\'') {
            const std::size_t end = notation.find('\'', at + 1);
            bytes += notation.substr(at + 1, end - at - 1);
            at = end;
        } else if (notation[at] != ' ') {
            bytes += static_cast<char>(std::stoi(std::string(notation.substr(at++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

} // namespace corvane
