/*
 * Builds layered drawings of avatars from SVG art. artOf colours the art of a piece, and compose
 * stacks the pieces on a plain wall, shifted and scaled so that the wanted crop fills the picture.
 * Portraits and thumbnails both go through compose, while drawPiece gives the art alone.
 */
#include "server/surgeon/AvatarDrawings.h"

#include "platform/data/Assets.h"
#include "platform/data/Text.h"

#include <algorithm>

namespace corvane::server {
namespace {

// Both crops are centred on x = 0; this one runs from -184 to 184.
constexpr Crop WHOLE{-184, 0, 368};
constexpr Crop HEAD_AND_COLLAR{-150, 16, 300};
constexpr double PREVIEW_SIDE = 300;
/// In pixels. This and the portraits are large enough to stay sharp on a dense screen.
constexpr double THUMBNAIL_SIDE = 152;

struct PortraitSize {
    std::string_view name;
    Crop crop;
    double pixels;
};
constexpr PortraitSize PORTRAIT_SIZES[] = {
    {"small", HEAD_AND_COLLAR, 75}, {"medium", HEAD_AND_COLLAR, 150}, {"large", WHOLE, 552}};

std::string artOf(const Piece& piece) {
    const auto svg = Assets::find("world/avatar/" + piece.element->art);
    return text::replaceAll(svg.value(), "currentColor", "#" + piece.colorText());
}

/// The bottom layer, which gives a drawing its size.
std::string wall(double side) {
    const std::string length = numberToText(side);
    const std::string size = "width='" + length + "' height='" + length + "'";
    return "<svg xmlns='http://www.w3.org/2000/svg' " + size + "><rect " + size + " fill='#6A7180'/></svg>";
}

Drawing compose(const Look& look, const Crop& crop, double pixels) {
    Look pieces = withFollowers(look);
    // A higher position lies further back, so it is sorted to the front and drawn first; the file
    // id settles ties.
    std::ranges::sort(pieces, {},
                      [](const Piece& piece) { return std::pair(-piece.layer().position, piece.fileId()); });
    // The large portrait, for one, is scaled by 552 / 368 = 1.5.
    Drawing drawing{{{wall(crop.side)}}, pixels / crop.side};
    for (const Piece& piece : pieces) {
        // Offsets count in pixels of the preview: 30 there become 36.8 here, and 20.8 once the 16
        // of HEAD_AND_COLLAR are taken off.
        const double drop = static_cast<double>(piece.offset) * WHOLE.side / PREVIEW_SIDE;
        drawing.layers.push_back({artOf(piece), WHOLE.x - crop.x, drop - crop.y});
    }
    return drawing;
}

} // namespace

std::optional<Drawing> drawPortrait(const Look& look, std::string_view size) {
    const auto* found = std::ranges::find(PORTRAIT_SIZES, size, &PortraitSize::name);
    if (found == std::end(PORTRAIT_SIZES))
        return std::nullopt;
    return compose(look, found->crop, found->pixels);
}

Drawing drawPiece(const Piece& piece) {
    return {{{artOf(piece)}}};
}

Drawing drawThumbnail(const Piece& piece, std::string_view gender) {
    Look look = lookOfFiles(wardrobeContent()["mannequins"][gender]);
    // The mannequin first takes off what it wears in this layer, or both pieces would be drawn.
    std::erase_if(look, [&](const Piece& worn) { return worn.element->layer == piece.element->layer; });
    look.push_back(piece);
    return compose(look, piece.element->crop, THUMBNAIL_SIDE);
}

} // namespace corvane::server
