#pragma once

#include "game/surgeon/widgets/ElementTile.h"

namespace corvane {

/// The tile that empties a layer. Having no element, it is never selected and never shows its marker.
class ElementTileNone : public ElementTile {
protected:
    void construct() override {
        loadSymbol("ElementTileNone");
        ElementTile::construct();
    }
};

} // namespace corvane
