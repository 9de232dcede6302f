#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// A gang's announcement on a backdrop, and its description below that.
class GangDescriptionClip : public Sprite {
public:
    /// Drops every "<" with the text up to the next ">", if there is at least one character and no "<" between them.
    static std::string withoutTags(std::string_view text);

    /// Both may hold tags.
    void init(std::string_view announcement, std::string_view description);
};

} // namespace corvane
