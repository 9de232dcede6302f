#pragma once

#include <string>
#include <vector>

namespace corvane {

/// SVG documents laid over one another. They hold no text, so that drawing them needs no fonts and no display.
struct Drawing {
    struct Layer {
        std::string svg;
        double x = 0;
        double y = 0;
    };

    std::vector<Layer> layers; ///< From the bottom up. The first one gives the drawing its size.
    double scale = 1;          ///< Pixels for each unit of that size.
};

class Rasteriser {
public:
    virtual ~Rasteriser() = default;

    /// Safe to call from any thread. Throws std::runtime_error for what cannot be drawn.
    virtual std::string toPng(const Drawing& drawing) const = 0;
};

} // namespace corvane
