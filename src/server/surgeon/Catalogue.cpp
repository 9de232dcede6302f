/*
 * Lists the wardrobe for the avatar editor: the layers in order, and under each layer's id the
 * elements that suit a gender. An element carries its colours as files, led by the one that
 * firstFile picks with the player's worn look in mind.
 */
#include "server/surgeon/Catalogue.h"

#include "server/core/World.h"

namespace corvane::server {
namespace {

Value fileRecord(const World& world, const Piece& piece) {
    // A piece may bring a follower along, whose element and file are named with it; without one,
    // both are 0.
    const auto follower = piece.follower();
    return Value::record({
        {"id", piece.fileId()},
        {"color", piece.colorText()},
        {"linked_element", follower ? follower->element->id : 0},
        {"linked_file", follower ? follower->fileId() : 0},
        {"filename", world.pictureUrl(std::string(PIECE_PICTURES) + std::to_string(piece.fileId()))},
    });
}

/// The editor picks an element in its first file, so that is where a player's own colouring goes.
Piece firstFile(const WardrobeElement& element, const Look& worn) {
    // The worn colour counts only if the element takes a personal one and the look has one of that
    // palette; otherwise the element's own first colour stands.
    const auto own = element.hasPersonalColor() ? wornColor(worn, element.palette) : std::nullopt;
    return {&element, own.value_or(element.firstColor)};
}

Value elementRecord(const World& world, const Piece& shown, const std::string& gender) {
    const WardrobeElement& element = *shown.element;
    // The shown colour leads and is left out of the loop: of four colours with 2 shown, the order
    // is 2, 0, 1, 3.
    const Value files = Value::list({fileRecord(world, shown)});
    for (Int color = 0; color < std::ssize(element.colors); ++color)
        if (color != shown.color)
            files.push(fileRecord(world, {&element, color}));
    // The gender is part of the path because the thumbnail shows a mannequin of that gender. An
    // element in a layer that follows another gets an empty text instead.
    const std::string thumbnail = std::string(THUMBNAIL_PICTURES) + gender + "/" + std::to_string(shown.fileId());
    return Value::record({
        {"id", element.id},
        {"layerid", element.layer},
        {"setid", 0},
        {"tied_to", element.brings},
        {"element_weight", -element.id},
        {"thumbnail", shown.layer().follows == 0 ? world.pictureUrl(thumbnail) : ""},
        {"files", files},
    });
}

Value layerRecord(const WardrobeLayer& layer, std::size_t order) {
    return Value::record({
        {"id", layer.id},
        {"name", layer.name},
        {"position", layer.position},
        {"display_order", order},
        {"max_items", layer.maxItems},
        {"depends_on", layer.follows},
        {"movable", layer.movable ? 1 : 0},
        {"is_optional", layer.optional ? 1 : 0},
    });
}

} // namespace

Value catalogue(const World& world, const std::string& gender, const Look& worn) {
    const Value layers = Value::list();
    const Value elements = Value::record();
    for (const WardrobeLayer& layer : wardrobe()) {
        // The size is taken before the push, so the order counts from 1.
        layers.push(layerRecord(layer, layers.size() + 1));
        const Value offered = Value::list();
        for (const WardrobeElement& element : layer.elements)
            if (element.suits(gender))
                offered.push(elementRecord(world, firstFile(element, worn), gender));
        // Set even when nothing suits the gender, so that each layer has an entry.
        elements.set(std::to_string(layer.id), offered);
    }
    return Value::record({{"layers", layers}, {"elements", elements}});
}

} // namespace corvane::server
