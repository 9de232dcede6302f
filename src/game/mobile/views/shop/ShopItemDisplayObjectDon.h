#pragma once

#include "game/mobile/views/shop/ShopItemDisplayObject.h"

namespace corvane {

/// A tile of the Don's store, whose price is a plain number beside a diamond.
class ShopItemDisplayObjectDon : public ShopItemDisplayObject {
protected:
    void construct() override {
        loadSymbol("ShopItemDisplayObjectDon");
        ShopItemDisplayObject::construct();
    }

    std::string getPriceText() const override { return data["buy"].toText(); }
};

} // namespace corvane
