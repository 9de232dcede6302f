#pragma once

#include "game/mobile/views/me/QuantityForm.h"

namespace corvane {

/// Sells units of an item to the vendor, at the vendor's price.
class ViewModalItemSellVendor : public QuantityForm {
public:
    static constexpr ViewName<ViewModalItemSellVendor> VIEW_NAME{"modal_sell_vendor"};

    ViewModalItemSellVendor() : QuantityForm("sellItem") {}

    void setItemData(const Value& item, const Ref<UserObject>& seller, const Ref<ImageLoader>& loader);
    void onShow() override;

protected:
    void viewInitialized() override;
    void onFieldUpdate() override;
    void submit() override;
};

} // namespace corvane
