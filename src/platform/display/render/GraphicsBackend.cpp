/*
 * Holds the current graphics back end and its library of symbols, which are indexed by name at
 * construction and parsed on first request. It also turns local rectangles into the device pixels
 * they are shown in.
 */
#include "platform/display/render/GraphicsBackend.h"

#include "platform/data/Assets.h"
#include "platform/display/art/SymbolNode.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace corvane {
namespace {

GraphicsBackend* currentBackend = nullptr;

} // namespace

Rect PaintState::pixelBox(const Rect& local) const {
    const Rect box = matrix.map(local).rounded();
    return {box.x, box.y, std::max(box.width, 1.0), std::max(box.height, 1.0)};
}

// The far edge becomes the origin, so the same pixels are covered: x 10 and width 30 become x 40
// and width -30.
Rect PaintState::mirrored(Rect box) const {
    if (matrix.a < 0)
        box = {box.right(), box.y, -box.width, box.height};
    if (matrix.d < 0)
        box = {box.x, box.bottom(), box.width, -box.height};
    return box;
}

struct GraphicsBackend::Library {
    // The art and the map's keys are views, so the asset data must outlive the library.
    struct Entry {
        std::string_view svg;
        std::optional<SymbolNode> symbol;
    };
    std::map<std::string_view, Entry> entries;
};

GraphicsBackend::GraphicsBackend() : _library(std::make_unique<Library>()) {
    for (const Asset& asset : Assets::below("art/"))
        if (!_library->entries.insert({asset.stem(), {asset.bytes}}).second)
            throw std::logic_error("two symbols are named " + std::string(asset.stem()));
    // Set last, so a constructor that throws over a duplicate name leaves no pointer to a dead
    // object.
    currentBackend = this;
}

GraphicsBackend::~GraphicsBackend() {
    currentBackend = nullptr;
}

GraphicsBackend& GraphicsBackend::current() {
    if (!currentBackend)
        throw std::logic_error("there is no graphics back end");
    return *currentBackend;
}

const SymbolNode* GraphicsBackend::symbol(std::string_view name) {
    const auto found = _library->entries.find(name);
    if (found == _library->entries.end())
        return nullptr;
    // Bound by reference, so the parsed symbol stays in the map. If reading throws, the entry
    // stays empty and the next call tries again.
    auto& [svg, symbol] = found->second;
    try {
        if (!symbol)
            symbol = readSymbol(svg);
    } catch (const std::runtime_error& error) {
        throw std::logic_error("symbol " + std::string(name) + ": " + error.what());
    }
    // Stays valid as long as the back end, since map entries do not move and none is erased.
    return &*symbol;
}

} // namespace corvane
