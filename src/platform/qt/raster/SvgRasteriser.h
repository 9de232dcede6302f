#pragma once

#include "platform/services/Rasteriser.h"

namespace corvane {

/// Works without an application object.
class SvgRasteriser : public Rasteriser {
public:
    std::string toPng(const Drawing& drawing) const override;
};

} // namespace corvane
