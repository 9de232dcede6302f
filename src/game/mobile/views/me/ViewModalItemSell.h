#pragma once

#include "game/mobile/views/me/ItemModal.h"

namespace corvane {

/// Asks whether an item goes to the open market or to the vendor, and opens that form.
class ViewModalItemSell : public ItemModal {
public:
    static constexpr ViewName<ViewModalItemSell> VIEW_NAME{"modal_sell"};

    void setItemData(const Value& item, const Ref<UserObject>& seller, const Ref<ImageLoader>& loader);

protected:
    void viewInitialized() override;

private:
    template <class Form>
    void continueWith();
};

} // namespace corvane
