#pragma once

#include "platform/display/render/GraphicsBackend.h"

#include <array>
#include <map>

namespace corvane {

using Raster = std::shared_ptr<const Image>;

/// Keeps art, resampled pictures and cached objects as device pixels. It holds on to a few windowfuls, and to more only
/// while all of that is on the screen; what was painted longest ago goes first.
class RasterCache {
public:
    /// Tells apart the rasters of one owner: sizes, scales, tile positions.
    using Variant = std::array<double, 8>;

    static RasterCache& shared();

    /// Empties the cache and sizes its budget for a window.
    void reset(const Rect& window);
    void beginFrame() { ++_frame; }
    /// Whether something of this size in device pixels may be kept as one raster.
    bool isSmall(const Rect& box) const;
    std::size_t bytes() const { return _bytes; }
    /// How many rasters have been drawn so far. It stands still while the screen only moves what it has.
    std::uint64_t rastersDrawn() const { return _rastersDrawn; }

    template <class Make>
    Raster obtain(const RasterId& owner, const Variant& variant, Make make) {
        if (const Raster* known = find(owner, variant))
            return *known;
        return store(owner, variant, make());
    }

    void forget(const RasterId& owner);

private:
    using Key = std::pair<std::uint64_t, Variant>;
    struct Entry {
        Raster raster;
        std::uint64_t lastFrame;
    };
    using Entries = std::map<Key, Entry>;

    const Raster* find(const RasterId& owner, const Variant& variant);
    Raster store(const RasterId& owner, const Variant& variant, Raster raster);
    Entries::iterator erase(Entries::iterator entry);
    void makeRoom();

    Entries _entries;
    double _windowArea = 0;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
    std::uint64_t _owners = 0;
    std::uint64_t _rastersDrawn = 0;
};

} // namespace corvane
