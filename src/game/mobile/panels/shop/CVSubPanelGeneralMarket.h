/*
 * Splits the general store into three tabs that differ in data alone: the category to show and the
 * text to put up during a purchase. GeneralStoreTab has the loading and buying they share, on top
 * of the common market tab.
 */
#pragma once

#include "game/mobile/panels/shop/CVSubPanelMarketGeneric.h"

namespace corvane {

/// The general store, where goods cost cash.
class CVSubPanelGeneralMarket : public CVPanel {
public:
    using CVPanel::CVPanel;

protected:
    void construct() override;
};

class GeneralStoreTab : public CVSubPanelMarketGeneric {
public:
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    // Protected, so a tab is created through one of the subclasses, which supply the category and
    // the text.
    GeneralStoreTab(const AppInfo& appInfo, int depth, const Category& goods, std::string_view purchaseText)
        : CVSubPanelMarketGeneric(appInfo, depth, goods), _purchaseText(purchaseText) {}

    void getMarketItems() override;
    void onItemPurchase(const ShopItemDisplayObject& tile) override;

private:
    // A view and not a copy, so the text must outlive the tab; the string literals below do.
    const std::string_view _purchaseText;
};

class CVSubPanelMarketGeneralStoreItems : public GeneralStoreTab {
public:
    CVSubPanelMarketGeneralStoreItems(const AppInfo& appInfo, int depth)
        : GeneralStoreTab(appInfo, depth, {"ITEMS", "usables", "usable"}, "Purchasing item...") {}
};

class CVSubPanelMarketGeneralStoreWeapons : public GeneralStoreTab {
public:
    CVSubPanelMarketGeneralStoreWeapons(const AppInfo& appInfo, int depth)
        : GeneralStoreTab(appInfo, depth, {"WEAPONS", "weapons", "weapon"}, "Purchasing firearms...") {}
};

class CVSubPanelMarketGeneralStoreArmor : public GeneralStoreTab {
public:
    CVSubPanelMarketGeneralStoreArmor(const AppInfo& appInfo, int depth)
        : GeneralStoreTab(appInfo, depth, {"ARMOR", "armor", "armor"}, "Purchasing armor...") {}
};

} // namespace corvane
