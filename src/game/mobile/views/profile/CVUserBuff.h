#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class ImageLoader;

/// The tile of a running buff: its picture, its level and the time it has left.
class CVUserBuff : public Sprite {
public:
    void setBuff(const Value& buff, const Ref<ImageLoader>& imageLoader, double lastUpdated);

private:
    void setLevel(const Value& level);
};

} // namespace corvane
