#pragma once

#include "platform/data/Value.h"
#include "server/core/Types.h"

#include <optional>

// What avatars are made of: the catalogue assets/world/avatar.json and the art in assets/world/avatar/.
//
// The art is 368 units square, with x = 0 down the middle of the face. What it paints in `currentColor` takes the
// chosen colour of the element's palette, and all shading is translucent, so that one drawing serves every colour.
// Saved looks name elements by id and colours by their place in the palette: add to the ends, and never reorder.
namespace corvane::server {

/// A square of the art.
struct Crop {
    double x = 0;
    double y = 0;
    double side = 0;
};

struct WardrobeElement {
    Id id = 0;
    Id layer = 0;
    std::string art;    ///< Below assets/world/avatar/.
    std::string gender; ///< "M", "F", or empty for both.
    std::string palette;
    std::vector<std::string> colors; ///< RRGGBB. An element without a palette has one, which changes nothing.
    Int firstColor = 0;              ///< The one that it is offered in.
    Id brings = 0;                   ///< The element of a dependent layer that comes with it, in the same colour.
    bool rare = false;               ///< Seldom given to a resident, and never to a new player.
    Crop crop;                       ///< What its thumbnail shows.

    /// Whether its palette is a person's own colouring, which stays when they try another style.
    bool hasPersonalColor() const;
    /// Whether made-up looks lean to the start of its palette.
    bool listsCommonestFirst() const;
    bool suits(std::string_view wearer) const { return gender.empty() || gender == wearer; }
};

struct WardrobeLayer {
    Id id = 0;
    std::string name;
    Int position = 0; ///< A lower one lies in front.
    Id follows = 0;
    Int maxItems = 1;
    bool movable = false;
    bool optional = false;
    double chance = 1; ///< That a made-up look has something of this layer.
    std::vector<WardrobeElement> elements;
};

/// An element in one of its colours: what the client calls a file.
struct Piece {
    const WardrobeElement* element = nullptr;
    Int color = 0;
    Int offset = 0; ///< Downward, in the units of the editor's preview.

    /// None if there is no such file.
    static std::optional<Piece> ofFile(Id fileId);
    Id fileId() const;
    const WardrobeLayer& layer() const;
    const std::string& colorText() const;
    /// What a dependent layer shows with it.
    std::optional<Piece> follower() const;
};

/// In the order of the editor's categories.
const std::vector<WardrobeLayer>& wardrobe();
const Value& wardrobeContent();

} // namespace corvane::server
