#pragma once

#include "game/mobile/views/me/QuantityForm.h"

namespace corvane {

/// Lists units of an item on the open market, at a price of the player's choosing.
class ViewModalItemSellMarket : public QuantityForm {
public:
    static constexpr ViewName<ViewModalItemSellMarket> VIEW_NAME{"modal_sell_market"};

    ViewModalItemSellMarket() : QuantityForm("createMarketAuction") {}

    void setItemData(const Value& item, const Ref<UserObject>& seller, const Ref<ImageLoader>& loader);
    void onShow() override;

protected:
    void viewInitialized() override;
    bool isValidFields() const override;
    void submit() override;

private:
    double price() const { return amountIn(_txtPrice); }

    Ref<TextField> _txtPrice;
};

} // namespace corvane
