#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

/// The banner over the portrait of a player who is in hospital or in jail. For anyone else it is invisible.
class PlayerProfileStatus : public Sprite {
public:
    /// The time left is counted once, from the server time `lastUpdated`.
    void update(const Value& profile, double lastUpdated);
};

} // namespace corvane
