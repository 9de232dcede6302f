#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

/// One event in the player's feed: its text, its time and a delete button.
class CorvaneEventDisplayObject : public Sprite {
public:
    static constexpr EventType<> EVENT_DELETED{"deleted"};

    void init(const Value& event, int index);

    int eventID = 0;

protected:
    void construct() override;

private:
    void onDelete() { dispatchEvent(EVENT_DELETED); }
};

} // namespace corvane
