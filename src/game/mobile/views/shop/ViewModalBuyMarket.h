#pragma once

#include "game/mobile/views/me/QuantityForm.h"

namespace corvane {

/// Buys units from one listing of the open market.
class ViewModalBuyMarket : public QuantityForm {
public:
    static constexpr ViewName<ViewModalBuyMarket> VIEW_NAME{"modal_buy_market"};

    ViewModalBuyMarket() : QuantityForm("buyMarketItem") {}

    /// `listing` is a listing tile's record: an item with its `listingInfo`, or a diamond listing.
    void setListingData(const Value& listing, const Ref<UserObject>& buyer, const Ref<ImageLoader>& loader);
    /// Runs each time the form goes, with a purchase or without.
    void setOnCloseFunction(Callback onClose) { _onCloseFunction = std::move(onClose); }

    void onShow() override;
    void onHide() override;

protected:
    void viewInitialized() override;
    void onFieldUpdate() override;
    void submit() override;
    void closeWith(const Outcome& outcome) override;

private:
    Callback _onCloseFunction;
};

} // namespace corvane
