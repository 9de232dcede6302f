#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// Stretches the `bar` of its art to a fraction of its drawn length.
class ProgressBar : public Sprite {
public:
    /// A value above the maximum draws past the full length. Without a maximum the bar is empty.
    void init(double value, double max);
};

} // namespace corvane
