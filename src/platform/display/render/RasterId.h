#pragma once

#include <cstdint>

namespace corvane {

/// Files rasters in the RasterCache on behalf of whatever holds it, and takes them out again when that goes.
class RasterId {
public:
    RasterId() = default;
    RasterId(const RasterId&) = delete;
    RasterId& operator=(const RasterId&) = delete;
    ~RasterId() { forgetRasters(); }

    void forgetRasters() const;

private:
    friend class RasterCache;

    /// 0 until the first raster is filed, so that something never painted can die on any thread.
    mutable std::uint64_t _value = 0;
};

} // namespace corvane
