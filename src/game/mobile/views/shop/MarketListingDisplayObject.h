#pragma once

#include "game/mobile/views/shop/ShopItemDisplayObject.h"

namespace corvane {

/// A row of the open market: one item, how many listings it has and the lowest price among them.
class MarketListingDisplayObject : public ShopItemDisplayObject {
public:
    static constexpr EventType<> SHOW_LISTINGS{"showListings"};

protected:
    void construct() override;
    void createButtons() override;
    void showName() override;
    void showPrice() override;
};

} // namespace corvane
