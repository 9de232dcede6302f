#pragma once

#include "game/mobile/panels/ItemGridPanel.h"

namespace corvane {

class ShopItemDisplayObject;

/// The base of every tab of the four stores. It has their layouts, and the replies and the cancelling that they share;
/// a tab adds the call that loads its list, and how one buys from it.
class CVSubPanelMarketGeneric : public ItemGridPanel {
public:
    /// What one tab sells.
    struct Category {
        std::string_view tabName;
        /// Where its list stands in the reply.
        std::string_view listKey;
        /// What its records' `type` is set to, and so what the server is told they are.
        std::string_view type;
    };

    CVSubPanelMarketGeneric(const AppInfo& appInfo, int depth, const Category& category);

    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    /// Every reload goes through here. This part clears the tab; an override goes on to ask for the list.
    virtual void getMarketItems();
    Callback reloader() { return callback(this, &CVSubPanelMarketGeneric::getMarketItems); }

    virtual Ref<ShopItemDisplayObject> createTile(const Value& record);
    /// The tile's button was tapped. This one buys from the general store.
    virtual void onItemPurchase(const ShopItemDisplayObject& tile);
    /// Shows the reply's error, or else its message.
    void showOutcome(const AMFLoaderEvent& reply, Callback afterSuccess = {});

    void layoutItems(const Value::List& records);
    void showMarketDescriptions(const Value& rows);
    void layoutDiamonds(const Value& listings);
    void layoutProperties(const Value& groups);

    const Category category;

private:
    void addItem(const Value& record, double nextRowX = LEFT_MARGIN);
    void onListingsReply(const AMFLoaderEvent& reply);
    void layoutListings(const Value& entry);

    void onPurchaseTapped(const Event& event);
    void onNewListingClicked(const Event& event);
    void onItemCancel(const Event& event);
    void onItemCancelConfirm(const Value& record);
};

} // namespace corvane
