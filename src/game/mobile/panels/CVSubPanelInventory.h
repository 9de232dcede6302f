/*
 * Declares the inventory panel and its five tabs. Each tab configures the shared base through a
 * Category, whose listKey picks the list in the server's reply, and then defines what a tap on a
 * picture does. Weapons and armor equip, while the property tab also replaces the layout because
 * its records come in groups.
 */
#pragma once

#include "game/mobile/panels/CVSubPanelInventoryGeneric.h"

namespace corvane {

/// What the player owns, in five tabs.
class CVSubPanelInventory : public CVPanel {
public:
    using CVPanel::CVPanel;

protected:
    void construct() override;
};

class CVSubPanelInventoryItems : public CVSubPanelInventoryGeneric {
public:
    // Category holds string views, so its texts must outlive the panel, as these literals do.
    CVSubPanelInventoryItems(const AppInfo& appInfo, int depth)
        : CVSubPanelInventoryGeneric(appInfo, depth, {.listKey = "usables", .noun = "items"}) {}

protected:
    void itemUsed(const InventoryItemDisplayObject& tile) override;
};

class CVSubPanelInventoryWeapons : public CVSubPanelInventoryGeneric {
public:
    // Tiles ascend by attack, so the weakest weapon comes first.
    CVSubPanelInventoryWeapons(const AppInfo& appInfo, int depth)
        : CVSubPanelInventoryGeneric(appInfo, depth, {.listKey = "weapons", .noun = "weapons", .sortKey = "attack"}) {}

protected:
    void itemUsed(const InventoryItemDisplayObject& tile) override { equip(tile); }
};

class CVSubPanelInventoryArmor : public CVSubPanelInventoryGeneric {
public:
    CVSubPanelInventoryArmor(const AppInfo& appInfo, int depth)
        : CVSubPanelInventoryGeneric(appInfo, depth, {.listKey = "armor", .noun = "armor", .sortKey = "defense"}) {}

protected:
    void itemUsed(const InventoryItemDisplayObject& tile) override { equip(tile); }
};

/// The properties that the player owns, rents from others and has leased out, each under its title.
class CVSubPanelInventoryProperties : public CVSubPanelInventoryGeneric {
public:
    // No sortKey is given because layoutItems() here sorts within each group.
    CVSubPanelInventoryProperties(const AppInfo& appInfo, int depth)
        : CVSubPanelInventoryGeneric(appInfo, depth, {.listKey = "properties", .noun = "properties"}) {}

    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    // Expects an object keyed by subtype, not the flat list that the base lays out.
    void layoutItems(const Value& groups) override;
    void itemUsed(const InventoryItemDisplayObject& tile) override;

private:
    void addProperty(const Value& record, std::string_view subtype);
};

class CVSubPanelInventoryResources : public CVSubPanelInventoryGeneric {
public:
    CVSubPanelInventoryResources(const AppInfo& appInfo, int depth)
        : CVSubPanelInventoryGeneric(appInfo, depth, {.listKey = "resources", .noun = "resources"}) {}

protected:
    void amfGetInventory(const Value& list) override;
    // The base leaves itemUsed() pure, so it must be defined even though tapping a resource does
    // nothing.
    void itemUsed(const InventoryItemDisplayObject& /*tile*/) override {}
};

} // namespace corvane
