#pragma once

#include "game/mobile/views/MessageRow.h"

namespace corvane {

/// One shout in a shoutbox.
class ShoutDisplayObject : public MessageRow {
public:
    void init(const Value& shout, const Ref<ImageLoader>& loader, int index);

    int shouterID = 0;
    int shoutID = 0;
    Ref<CVMiniPortraitDisplay> avatar;
};

} // namespace corvane
