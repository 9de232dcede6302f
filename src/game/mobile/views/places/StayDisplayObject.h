#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class ImageLoader;

/// As in "2 hours 46 minutes"; "0 seconds" once the release is past. Both times are the server's.
std::string timeLeftText(double releaseTime, double serverTime);

/// A player who is in jail or in hospital. A tap on the portrait raises CorvaneAppEvents::EVENT_LOAD_PROFILE.
class StayDisplayObject : public Sprite {
public:
    void init(const Value& player, const Ref<ImageLoader>& imageLoader, double serverTime, int index);

    int id = 0;

protected:
    struct Look {
        std::string_view symbol;
        double height;
        /// The key of the release time in a player's record; the reason is under the same with "_for".
        std::string_view releaseKey;
    };

    explicit StayDisplayObject(const Look& look) : _look(look) {}
    void construct() override;

private:
    void onPortrait();

    const Look _look;
};

} // namespace corvane
