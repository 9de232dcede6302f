/*
 * Keeps finished pictures in a map that all instances in the process share, under a hash of the
 * scale and the layers, and asks the wrapped rasteriser for those it lacks.
 */
#pragma once

#include "platform/services/Rasteriser.h"

#include <map>
#include <memory>
#include <mutex>

namespace corvane::stress {

/// Draws each picture once in the life of the process, however often the server is started.
class RememberingRasteriser : public Rasteriser {
public:
    explicit RememberingRasteriser(std::shared_ptr<const Rasteriser> inner) : _inner(std::move(inner)) {}

    std::string toPng(const Drawing& drawing) const override {
        static std::mutex mutex;
        static std::map<std::size_t, std::string> pictures;
        const std::scoped_lock lock(mutex);
        // A new entry is empty, which stands for not drawn yet, so after a failed drawing the next
        // call tries again. The lock is held while drawing, which keeps two threads from drawing
        // the same picture twice.
        std::string& png = pictures[hashOf(drawing)];
        if (png.empty())
            png = _inner->toPng(drawing);
        return png;
    }

private:
    static std::size_t hashOf(const Drawing& drawing) {
        std::string whole = std::to_string(drawing.scale);
        for (const auto& [svg, x, y] : drawing.layers)
            whole += svg + std::to_string(x) + ' ' + std::to_string(y);
        return std::hash<std::string>()(whole);
    }

    std::shared_ptr<const Rasteriser> _inner;
};

} // namespace corvane::stress
