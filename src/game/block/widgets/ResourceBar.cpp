/*
 * Lays resource tiles out in a pane that cannot be dragged, and finds them again by resource name.
 * setResources has to come first, since updateResources only changes tiles that exist.
 */
#include "game/block/widgets/ResourceBar.h"

#include "game/block/data/BlockData.h"
#include "game/block/widgets/TileResource.h"

namespace corvane {

void ResourceBar::construct() {
    SwipePanePaginated::construct();
    setDraggable(false);
    // By the bare art, since a long name must not change the grid.
    const Rect cell = create<TileResource>()->bounds();
    forceClipDimensions(cell.width, cell.height);
}

void ResourceBar::setResources(const Value& records) {
    // The clips and the map of names hold the same tiles, so both are emptied together.
    removeAllClips();
    _resourcesByName.clear();
    for (const Value& record : records.items()) {
        BlockData::setResource(record["id"].toInt32(), record);
        const auto tile = _resourcesByName[record["name"].toText()] = create<TileResource>();
        tile->setData(_imageLoader, record);
        addClip(tile);
    }
}

// A record with an unknown name is skipped, and a tile without a record keeps its amount.
// BlockData is not touched.
void ResourceBar::updateResources(const Value& records) {
    for (const Value& record : records.items())
        if (const auto found = _resourcesByName.find(record["name"].toText()); found != _resourcesByName.end())
            found->second->setQuantity(record["amount"].toNumber());
}

} // namespace corvane
