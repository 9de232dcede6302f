#pragma once

#include "platform/services/Rasteriser.h"
#include "server/surgeon/Look.h"

namespace corvane::server {

/// `size` is "small", "medium" or "large"; any other gives none. The first two are framed closer to the face.
std::optional<Drawing> drawPortrait(const Look& look, std::string_view size);

/// The piece alone on a transparent ground, as the editor lays it into its preview.
Drawing drawPiece(const Piece& piece);

/// A close-up of the piece, worn by the mannequin of that gender.
Drawing drawThumbnail(const Piece& piece, std::string_view gender);

} // namespace corvane::server
