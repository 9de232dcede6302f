#pragma once

#include "server/surgeon/Look.h"

namespace corvane::server {

class World;

inline constexpr std::string_view PIECE_PICTURES = "avatar/pieces/";         ///< Followed by a file id.
inline constexpr std::string_view THUMBNAIL_PICTURES = "avatar/thumbnails/"; ///< By a gender, "/" and a file id.

/// The `layers` and `elements` that the editor offers a player. Leaving out what was drawn for the other gender is
/// what makes every random look a good one.
Value catalogue(const World& world, const std::string& gender, const Look& worn);

} // namespace corvane::server
