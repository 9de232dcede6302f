/*
 * Draws the ground of one cell and covers it with a half-transparent red overlay while a plan is
 * being placed and the cell is taken. Both setters store their value and end in updateOverlay(),
 * so they can be called in any order.
 */
#include "game/block/map/BlockTile.h"

#include "game/block/map/BlockGeometry.h"
#include "platform/display/Artwork.h"

namespace corvane {
namespace {

/// Neighbours overlap by this much, so that no seam shows.
constexpr Point OVERLAP{4, 2};
constexpr double OVERLAY_ALPHA = 0.5;

} // namespace

void BlockTile::construct() {
    Sprite::construct();
    addArt("TileEmpty0");
}

Ref<Sprite> BlockTile::addArt(std::string_view symbol) {
    auto art = addChild(createWithSymbol<Artwork>(symbol));
    art->setSize(BlockGeometry::TILE_WIDTH_PADDING + OVERLAP.x, BlockGeometry::TILE_HEIGHT_PADDING + OVERLAP.y);
    return art;
}

void BlockTile::setOccupiedBy(const Ref<BuildingDisplay>& building) {
    _occupiedBy = building;
    updateOverlay();
}

void BlockTile::setShowBuild(bool showBuild) {
    _showBuild = showBuild;
    updateOverlay();
}

void BlockTile::updateOverlay() {
    // The building is held weakly, so one that has been destroyed counts as gone here.
    if (!_showBuild || _occupiedBy.expired()) {
        removeChild(std::exchange(_overlay, nullptr));
    } else if (!_overlay) {
        _overlay = addArt("TileIndicator");
        _overlay->setAlpha(OVERLAY_ALPHA);
        _overlay->setTint(Tint{COLOR_TAKEN});
    }
}

} // namespace corvane
