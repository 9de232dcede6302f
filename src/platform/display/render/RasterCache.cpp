/*
 * Files rasters in one map, sorted by owner and then by variant, with a running count of their
 * bytes. On a miss, obtain has the raster made before store files it, so making one may file
 * others meanwhile. A reset has to come first: until then the window area is 0 and isSmall refuses
 * every box that has an area. There is no lock, so two threads must not use the cache at once.
 */
#include "platform/display/render/RasterCache.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace corvane {
namespace {

constexpr double BYTES_PER_PIXEL = 4;
constexpr double USUAL_WINDOWS = 3;
constexpr double MOST_WINDOWS = 6;
/// A raster that was painted within this many frames counts as being on the screen.
constexpr std::uint64_t RECENT_FRAMES = 60;
/// A little over one, so that a full-screen object with its margin still counts as small.
constexpr double LARGEST_IN_WINDOWS = 1.1;
constexpr double LONGEST_SIDE = 8192;
/// A tiny window must not starve the cache.
constexpr double LEAST_WINDOW_AREA = 480 * 800;

std::size_t bytesOf(const Raster& raster) {
    return static_cast<std::size_t>(raster->rect().area() * BYTES_PER_PIXEL);
}

} // namespace

void RasterId::forgetRasters() const {
    if (_value != 0)
        RasterCache::shared().forget(*this);
}

RasterCache& RasterCache::shared() {
    static RasterCache cache;
    return cache;
}

void RasterCache::reset(const Rect& window) {
    _entries.clear();
    _bytes = 0;
    _windowArea = std::max(window.area(), LEAST_WINDOW_AREA);
}

bool RasterCache::isSmall(const Rect& box) const {
    return box.area() <= _windowArea * LARGEST_IN_WINDOWS && std::max(box.width, box.height) <= LONGEST_SIDE;
}

const Raster* RasterCache::find(const RasterId& owner, const Variant& variant) {
    const auto found = _entries.find({owner._value, variant});
    if (found == _entries.end())
        return nullptr;
    // Being looked up counts as being painted, and this keeps the raster from ageing.
    found->second.lastFrame = _frame;
    return &found->second.raster;
}

Raster RasterCache::store(const RasterId& owner, const Variant& variant, Raster raster) {
    if (owner._value == 0)
        owner._value = ++_owners;
    ++_rastersDrawn;
    // The new raster is counted before room is made but filed afterwards, so it is never thrown
    // out to make room for itself.
    _bytes += bytesOf(raster);
    makeRoom();
    _entries.insert({{owner._value, variant}, {raster, _frame}});
    return raster;
}

void RasterCache::forget(const RasterId& owner) {
    Variant lowest;
    // Variants compare number by number, so the lowest one leads to the owner's first raster, and
    // the others follow it directly.
    lowest.fill(std::numeric_limits<double>::lowest());
    const std::uint64_t id = std::exchange(owner._value, 0);
    for (auto entry = _entries.lower_bound({id, lowest}); entry != _entries.end() && entry->first.first == id;)
        entry = erase(entry);
}

RasterCache::Entries::iterator RasterCache::erase(Entries::iterator entry) {
    _bytes -= bytesOf(entry->second.raster);
    return _entries.erase(entry);
}

void RasterCache::makeRoom() {
    const auto usedEarlier = [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; };
    const auto exceeds = [this](double windows) { return _bytes > _windowArea * BYTES_PER_PIXEL * windows; };
    while (!_entries.empty() && exceeds(USUAL_WINDOWS)) {
        const auto oldest = std::min_element(_entries.begin(), _entries.end(), usedEarlier);
        // The least window area gives limits of 4,608,000 and 9,216,000 bytes. Between them, at
        // frame 100, an oldest raster from frame 30 goes, while one from frame 50 stays and so do
        // all the newer ones.
        if (_frame - oldest->second.lastFrame <= RECENT_FRAMES && !exceeds(MOST_WINDOWS))
            return;
        erase(oldest);
    }
}

} // namespace corvane
