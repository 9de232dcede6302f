#pragma once

#include "game/mobile/panels/shop/CVSubPanelMarketGeneric.h"

namespace corvane {

/// The open market, where players sell to each other.
class CVSubPanelOpenMarket : public CVPanel {
public:
    using CVPanel::CVPanel;

protected:
    void construct() override;
};

/// Shows a row for each item on offer, and behind each row that item's listings.
class OpenMarketTab : public CVSubPanelMarketGeneric {
public:
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    /// `noun` is what the empty-list text calls the goods.
    OpenMarketTab(const AppInfo& appInfo, int depth, const Category& goods, std::string_view noun)
        : CVSubPanelMarketGeneric(appInfo, depth, goods), _noun(noun) {}

    void getMarketItems() override;
    virtual void layoutMarket(const Value& rows) { showMarketDescriptions(rows); }
    void onItemPurchase(const ShopItemDisplayObject& tile) override;

private:
    const std::string_view _noun;
};

class CVSubPanelMarketOpenMarketItems : public OpenMarketTab {
public:
    CVSubPanelMarketOpenMarketItems(const AppInfo& appInfo, int depth)
        : OpenMarketTab(appInfo, depth, {"ITEMS", "usables", "usable"}, "usables") {}
};

class CVSubPanelMarketOpenMarketWeapons : public OpenMarketTab {
public:
    CVSubPanelMarketOpenMarketWeapons(const AppInfo& appInfo, int depth)
        : OpenMarketTab(appInfo, depth, {"WEAPONS", "weapons", "weapon"}, "weapon") {}
};

class CVSubPanelMarketOpenMarketArmor : public OpenMarketTab {
public:
    CVSubPanelMarketOpenMarketArmor(const AppInfo& appInfo, int depth)
        : OpenMarketTab(appInfo, depth, {"ARMOR", "armor", "armor"}, "armor") {}
};

class CVSubPanelMarketOpenMarketResources : public OpenMarketTab {
public:
    CVSubPanelMarketOpenMarketResources(const AppInfo& appInfo, int depth)
        : OpenMarketTab(appInfo, depth, {"RESOURCES", "resources", "resource"}, "resource") {}
};

class CVSubPanelMarketOpenMarketDiamonds : public OpenMarketTab {
public:
    CVSubPanelMarketOpenMarketDiamonds(const AppInfo& appInfo, int depth)
        : OpenMarketTab(appInfo, depth, {"DIAMONDS", "diamonds", "diamond"}, "diamond") {}

protected:
    /// There is only one kind of diamond, so its listings take the place of the rows.
    void layoutMarket(const Value& listings) override { layoutDiamonds(listings); }
};

} // namespace corvane
