/*
 * Declares The Don's container and its three tabs. DonTab has all the behaviour, and the tabs add
 * data alone: the category, and the word for it in the analytics.
 */
#pragma once

#include "game/mobile/panels/shop/CVSubPanelMarketGeneric.h"

namespace corvane {

/// The Don's store, where goods cost diamonds.
class CVSubPanelTheDon : public CVPanel {
public:
    using CVPanel::CVPanel;

protected:
    void construct() override;
};

// Differs from the general store's tab in its tile class and in logging each purchase it sends.
class DonTab : public CVSubPanelMarketGeneric {
public:
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    DonTab(const AppInfo& appInfo, int depth, const Category& goods, std::string_view analyticsType)
        : CVSubPanelMarketGeneric(appInfo, depth, goods), _analyticsType(analyticsType) {}

    void getMarketItems() override;
    Ref<ShopItemDisplayObject> createTile(const Value& record) override;
    void onItemPurchase(const ShopItemDisplayObject& tile) override;

private:
    // A view and not a copy, so the text must outlive the tab, as the tabs' string literals do.
    const std::string_view _analyticsType;
};

class CVSubPanelMarketDonItems : public DonTab {
public:
    CVSubPanelMarketDonItems(const AppInfo& appInfo, int depth)
        : DonTab(appInfo, depth, {"Items", "usables", "usable"}, "item") {}
};

class CVSubPanelMarketDonWeapons : public DonTab {
public:
    CVSubPanelMarketDonWeapons(const AppInfo& appInfo, int depth)
        : DonTab(appInfo, depth, {"Weapons", "weapons", "weapon"}, "weapon") {}
};

class CVSubPanelMarketDonArmor : public DonTab {
public:
    CVSubPanelMarketDonArmor(const AppInfo& appInfo, int depth)
        : DonTab(appInfo, depth, {"Armor", "armor", "armor"}, "armor") {}
};

} // namespace corvane
