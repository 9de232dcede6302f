/*
 * Turns the avatar content into layers and elements once, and finds pieces in them by file id.
 * `Piece::ofFile` splits such an id into element and colour, and `Piece::fileId` joins them again.
 * Pieces point into the list that `wardrobe` builds on its first call and leaves unchanged from
 * then on, so their pointers stay valid and can be compared.
 */
#include "server/surgeon/Wardrobe.h"

#include "server/core/Content.h"

#include <algorithm>

namespace corvane::server {
namespace {

/// A file's id is its element's, followed by two digits for the colour.
constexpr Id FILES_PER_ELEMENT = 100;

Crop readCrop(const Value& numbers) {
    return {numbers.at(0).toNumber(), numbers.at(1).toNumber(), numbers.at(2).toNumber()};
}

// An element without a palette still gets one colour, so that colour 0 exists for it and `ofFile`
// accepts its file.
std::vector<std::string> colorsOf(const std::string& palette) {
    if (palette.empty())
        return {"000000"};
    std::vector<std::string> colors;
    for (const Value& color : wardrobeContent()["palettes"][palette].items())
        colors.push_back(color.toText());
    return colors;
}

// An element's own `crop` goes before that of its layer.
WardrobeElement readElement(const Value& entry, const Value& layer) {
    return {.id = entry["id"].toInt64(),
            .layer = layer["id"].toInt64(),
            .art = entry["art"].toText(),
            .gender = entry["gender"].toText(),
            .palette = entry["palette"].toText(),
            .colors = colorsOf(entry["palette"].toText()),
            .firstColor = entry["first_color"].toInt64(),
            .brings = entry["brings"].toInt64(),
            .rare = entry["rare"].truthy(),
            .crop = readCrop(entry.has("crop") ? entry["crop"] : layer["crop"])};
}

WardrobeLayer readLayer(const Value& entry) {
    // A `max_items` below 1 counts as 1. The content gives `chance` in percent, so 40 becomes 0.4,
    // and a layer without it has a chance of 1.
    WardrobeLayer layer{.id = entry["id"].toInt64(),
                        .name = entry["name"].toText(),
                        .position = entry["position"].toInt64(),
                        .follows = entry["follows"].toInt64(),
                        .maxItems = std::max<Int>(1, entry["max_items"].toInt64()),
                        .movable = entry["movable"].truthy(),
                        .optional = entry["optional"].truthy(),
                        .chance = entry.has("chance") ? entry["chance"].toNumber() / 100 : 1};
    for (const Value& element : entry["elements"].items())
        layer.elements.push_back(readElement(element, entry));
    return layer;
}

// Searches all layers and takes the first match, so ids must be unique across the whole wardrobe
// and not just within a layer.
const WardrobeElement* findElement(Id id) {
    for (const WardrobeLayer& layer : wardrobe())
        if (const auto found = std::ranges::find(layer.elements, id, &WardrobeElement::id);
            found != layer.elements.end())
            return &*found;
    return nullptr;
}

} // namespace

const Value& wardrobeContent() {
    return content("avatar");
}

const std::vector<WardrobeLayer>& wardrobe() {
    // Must stay constant once built: a change to the vectors could leave existing pieces with
    // dangling pointers.
    static const auto layers = [] {
        std::vector<WardrobeLayer> read;
        for (const Value& entry : wardrobeContent()["layers"].items())
            read.push_back(readLayer(entry));
        return read;
    }();
    return layers;
}

bool WardrobeElement::hasPersonalColor() const {
    return wardrobeContent()["palette_traits"][palette]["personal"].truthy();
}

bool WardrobeElement::listsCommonestFirst() const {
    return wardrobeContent()["palette_traits"][palette]["commonest_first"].truthy();
}

std::optional<Piece> Piece::ofFile(Id fileId) {
    // File 1203 is colour 3 of element 12. With three colours, numbered 0 to 2, that element has
    // no such file. The offset starts at 0, and callers set it afterwards.
    const Piece piece{findElement(fileId / FILES_PER_ELEMENT), fileId % FILES_PER_ELEMENT};
    if (!piece.element || piece.color >= std::ssize(piece.element->colors))
        return std::nullopt;
    return piece;
}

// Works as long as a palette has at most 100 colours; colour 100 of element 12 would become 1300,
// the first file of element 13.
Id Piece::fileId() const {
    return element->id * FILES_PER_ELEMENT + color;
}

// The search finds its layer because `readElement` copies the id from the layer that holds the
// element.
const WardrobeLayer& Piece::layer() const {
    return *std::ranges::find(wardrobe(), element->layer, &WardrobeLayer::id);
}

const std::string& Piece::colorText() const {
    return element->colors.at(static_cast<std::size_t>(color));
}

// A `brings` of 0 finds nothing as long as no element has the id 0. The follower needs the same
// colour number: colour 5 brings nothing if the follower has just four colours.
std::optional<Piece> Piece::follower() const {
    return ofFile(element->brings * FILES_PER_ELEMENT + color);
}

} // namespace corvane::server
