#pragma once

#include <string>
#include <string_view>

namespace corvane {

/// The address of a path on the game's web server, such as "/images/explore/mug.png". An address that is absolute
/// already stays as it is, and so does the empty text.
std::string webAddress(std::string_view path);

} // namespace corvane
