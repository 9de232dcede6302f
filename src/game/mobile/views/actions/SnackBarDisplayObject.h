#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class ImageLoader;

/// One of the player's snacks in the gym, with the button that uses it.
class SnackBarDisplayObject : public Sprite {
public:
    static constexpr EventType<> EVENT_PURCHASED{"purchased"};

    void init(const Value& item, const Ref<ImageLoader>& imageLoader);
    /// Shows the texts of a newer record of the same item.
    void updateData(const Value& item);

    int itemID = 0;
    std::string itemName;
    std::string imgURL;

protected:
    void construct() override;

private:
    void onUse() { dispatchEvent(EVENT_PURCHASED); }
};

} // namespace corvane
