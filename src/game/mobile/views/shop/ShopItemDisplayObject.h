#pragma once

#include "game/mobile/views/shop/ItemTile.h"

namespace corvane {

class TabButton;

/// A tile of a store: an item, a property or a listing, with its price and one button.
class ShopItemDisplayObject : public ItemTile {
public:
    static constexpr EventType<> EVENT_PURCHASE{"eventPurchase"};
    static constexpr EventType<> EVENT_CANCEL{"eventCancel"};

    /// A listing of the player `userid` gets a CANCEL button.
    void init(const Value& record, const Ref<ImageLoader>& loader, double userid = 0);

    /// Relabels the button, which keeps its action.
    void setUseText(std::string_view label);
    /// Replaces the button by a red one that raises EVENT_CANCEL.
    void setCancelText(std::string_view label);

    double cost = 0;
    Value listingInfo;

protected:
    void construct() override;
    virtual void createButtons();
    void setButton(std::string_view skin, const Rect& box, std::string_view label, EventType<> raises);

    virtual void showPrice();
    virtual std::string getPriceText() const;

private:
    std::string description() const;

    Ref<TabButton> _btnBuy;
};

} // namespace corvane
