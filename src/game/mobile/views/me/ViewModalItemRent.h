/*
 * Declares the form behind the view name modal_rent, which constructs ItemForm with leaseProperty
 * and adds a price and a duration to it.
 */
#pragma once

#include "game/mobile/views/me/ItemForm.h"

namespace corvane {

/// Offers one of the player's properties for rent.
class ViewModalItemRent : public ItemForm {
public:
    static constexpr ViewName<ViewModalItemRent> VIEW_NAME{"modal_rent"};

    ViewModalItemRent() : ItemForm("leaseProperty") {}

    // The owner is accepted but not read; the form works from the property record and the loader.
    void setItemData(const Value& property, const Ref<UserObject>& owner, const Ref<ImageLoader>& loader);
    void onShow() override;

protected:
    void viewInitialized() override;
    bool isValidFields() const override;
    void submit() override;

private:
    // Assigned in viewInitialized, so setItemData and onShow must come after it.
    Ref<TextField> _txtPrice;
    Ref<TextField> _txtDuration;
};

} // namespace corvane
