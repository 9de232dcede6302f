/*
 * Declares the realtor's container and its two tabs, which differ from the common market tab in
 * how they load, build their tiles and buy.
 */
#pragma once

#include "game/mobile/panels/shop/CVSubPanelMarketGeneric.h"

namespace corvane {

/// The realtor, who sells properties and lists the players' rental offers.
class CVSubPanelProperties : public CVPanel {
public:
    using CVPanel::CVPanel;

protected:
    void construct() override;
};

class CVSubPanelPropertiesBuy : public CVSubPanelMarketGeneric {
public:
    CVSubPanelPropertiesBuy(const AppInfo& appInfo, int depth)
        : CVSubPanelMarketGeneric(appInfo, depth, {"BUY", "properties", "property"}) {}

    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    void getMarketItems() override;
    // Adds a name where the record lacks one.
    Ref<ShopItemDisplayObject> createTile(const Value& record) override;
    void onItemPurchase(const ShopItemDisplayObject& tile) override;
};

// Its list is under "rentals", but its records have the type "property", and by that type the
// shared cancelling code picks cancelLease over cancelMarketAuction.
class CVSubPanelPropertiesRent : public CVSubPanelMarketGeneric {
public:
    CVSubPanelPropertiesRent(const AppInfo& appInfo, int depth)
        : CVSubPanelMarketGeneric(appInfo, depth, {"RENT", "rentals", "property"}) {}

    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    void getMarketItems() override;
    Ref<ShopItemDisplayObject> createTile(const Value& record) override;
    void onItemPurchase(const ShopItemDisplayObject& tile) override;
};

} // namespace corvane
