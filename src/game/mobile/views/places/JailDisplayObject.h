#pragma once

#include "game/mobile/views/places/StayDisplayObject.h"

namespace corvane {

/// An inmate of the jail, whom the player can try to bust out.
class JailDisplayObject : public StayDisplayObject {
public:
    static constexpr EventType<> EVENT_BUSTED{"busted"};
    static constexpr std::string_view RELEASE_KEY = "jailed";

    JailDisplayObject() : StayDisplayObject({"JailDisplayObject", 110, RELEASE_KEY}) {}

protected:
    void construct() override;

private:
    void onBust() { dispatchEvent(EVENT_BUSTED); }
};

} // namespace corvane
