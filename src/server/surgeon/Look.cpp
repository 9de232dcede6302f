/*
 * Makes looks, completes them with their dependent pieces, and turns them into the editor's preset
 * form and back. A first look is either a resident's list of files from the content or a draw
 * seeded by the player's name. Writing a preset adds the dependent pieces through `withFollowers`.
 * Reading one checks those pieces like the rest and then drops them, since they can be derived
 * again.
 */
#include "server/surgeon/Look.h"

#include "server/core/Arguments.h"
#include "server/core/Dice.h"
#include "server/core/Player.h"
#include "server/core/Refusal.h"

#include <algorithm>
#include <cmath>

namespace corvane::server {
namespace {

// Holds upwards as well as downwards.
constexpr double MAX_OFFSET = 20;
constexpr std::string_view NOT_IN_STOCK = "The surgeon has nothing like that in stock.";

// A polynomial hash that wraps on overflow: "ab" gives 97 * 131 + 98 = 12805. A changed formula
// would give the same names other looks.
std::uint64_t seedOf(std::string_view name) {
    std::uint64_t seed = 0;
    for (const char letter : name)
        seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

/// None if the layer has nothing for them.
const WardrobeElement* pickElement(const WardrobeLayer& layer, const Player& wearer, Dice& dice) {
    constexpr std::size_t COMMON_WEIGHT = 3;
    // An element enters the draw once for each unit of weight. With two common elements and a rare
    // one, a resident draws from 3 + 3 + 1 = 7 lots and anyone else from 6.
    const std::size_t rareWeight = wearer.isResident ? 1 : 0;
    std::vector<const WardrobeElement*> lots;
    for (const WardrobeElement& element : layer.elements)
        if (element.suits(wearer.gender))
            lots.insert(lots.end(), element.rare ? rareWeight : COMMON_WEIGHT, &element);
    return lots.empty() ? nullptr : lots[static_cast<std::size_t>(dice.between(0, std::ssize(lots) - 1))];
}

/// Pieces of one palette get one colour, so that whiskers match the hair.
Int pickColor(const WardrobeElement& element, const Look& look, Dice& dice) {
    if (const auto worn = wornColor(look, element.palette))
        return *worn;
    const Int last = std::ssize(element.colors) - 1;
    const Int color = dice.between(0, last);
    // The lower of two draws leans to the start: with four colours and even draws, the first comes
    // up in 7 of 16 cases instead of 4.
    return element.listsCommonestFirst() ? std::min(color, dice.between(0, last)) : color;
}

// The dice are used up in wardrobe order, so a moved layer or an additional draw changes the
// choices after it. A layer gives one piece at most, even if its `maxItems` allows more.
Look randomLook(const Player& wearer) {
    Dice dice(seedOf(wearer.name));
    Look look;
    for (const WardrobeLayer& layer : wardrobe())
        if (layer.follows == 0 && dice.chance(layer.chance))
            if (const auto* element = pickElement(layer, wearer, dice))
                look.push_back({element, pickColor(*element, look, dice)});
    return look;
}

Int readOffset(const Value& entry, const WardrobeLayer& layer) {
    const double offset = entry["ypos"].isNothing() ? 0 : entry["ypos"].toNumber();
    // Checked before rounding, so 20.4 is refused although it would round to 20. Layers that
    // cannot be moved are checked too, and then get 0.
    require(std::abs(offset) <= MAX_OFFSET, "The surgeon cannot move anything that far.");
    return layer.movable ? toInt64(roundHalfUp(offset)) : 0;
}

Look readLayer(const Value& entry, const WardrobeLayer& layer, std::string_view gender) {
    Look pieces;
    for (const Value& chosen : entry["elements"].items()) {
        auto piece = Piece::ofFile(readArgument<Id>(chosen["fileid"]));
        // The file id alone settles the element, so the `id` sent beside it merely has to agree.
        require(piece && piece->element->id == readArgument<Id>(chosen["id"]), NOT_IN_STOCK);
        require(piece->element->layer == layer.id && piece->element->suits(gender), NOT_IN_STOCK);
        // Compares elements and not files, so one element in two colours is refused as well.
        require(std::ranges::count(pieces, piece->element, &Piece::element) == 0, "One of each is enough.");
        piece->offset = readOffset(entry, layer);
        pieces.push_back(*piece);
    }
    require(std::ssize(pieces) <= layer.maxItems, "You have chosen too much under " + layer.name + ".");
    // A dependent layer may be empty, because `withFollowers` can supply its piece.
    require(!pieces.empty() || layer.optional || layer.follows != 0, "Choose something under " + layer.name + ".");
    return pieces;
}

// Compares as text, so "07" does not pass for layer 7.
bool isLayerId(const std::string& key) {
    return std::ranges::any_of(wardrobe(), [&](const WardrobeLayer& layer) { return std::to_string(layer.id) == key; });
}

} // namespace

Look lookOfFiles(const Value& fileIds) {
    Look look;
    for (const Value& fileId : fileIds.items())
        if (const auto piece = Piece::ofFile(fileId.toInt64()))
            look.push_back(*piece);
    return look;
}

Look firstLook(const Player& player) {
    const Value likeness = wardrobeContent()["residents"][player.name];
    // A resident without a list in the content gets a random look too.
    if (player.isResident && likeness.isList())
        return lookOfFiles(likeness);
    return randomLook(player);
}

Look withFollowers(Look look) {
    // Goes by index because `push_back` may move the pieces. The size is read anew each time, so a
    // follower's own follower is added as well, until the chain of `brings` runs out.
    for (std::size_t index = 0; index < look.size(); ++index)
        if (const auto follower = look[index].follower())
            look.push_back(*follower);
    return look;
}

std::optional<Int> wornColor(const Look& look, std::string_view palette) {
    for (const Piece& piece : look)
        if (piece.element->palette == palette)
            return piece.color;
    return std::nullopt;
}

Value presetData(const Look& look) {
    Value data = Value::record();
    // Layers without a piece keep this empty entry.
    for (const WardrobeLayer& layer : wardrobe())
        data.set(std::to_string(layer.id), Value::record({{"ypos", 0}, {"elements", Value::list()}}));
    for (const Piece& piece : withFollowers(look)) {
        const Value entry = data[std::to_string(piece.element->layer)];
        // A layer has a single `ypos`, so the last of its pieces decides. Those from `readLayer`
        // agree on it anyway.
        entry.set("ypos", piece.offset);
        entry["elements"].push(Value::record({{"id", piece.element->id}, {"fileid", piece.fileId()}}));
    }
    return data;
}

Look readPresetData(const Value& data, std::string_view gender) {
    for (const auto& [key, entry] : data.members())
        require(isLayerId(key), NOT_IN_STOCK);
    Look look;
    // Walking the wardrobe puts the pieces in its order, whatever the order of the keys.
    for (const WardrobeLayer& layer : wardrobe()) {
        const Look pieces = readLayer(data[std::to_string(layer.id)], layer, gender);
        if (layer.follows == 0)
            look.insert(look.end(), pieces.begin(), pieces.end());
    }
    return look;
}

} // namespace corvane::server
