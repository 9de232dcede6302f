#pragma once

#include "server/surgeon/Wardrobe.h"

namespace corvane::server {

struct Player;

/// What an avatar wears, without the dependent layers: those follow from it.
using Look = std::vector<Piece>;

/// From a list of file ids. Files that the wardrobe no longer has are left out.
Look lookOfFiles(const Value& fileIds);
/// The look that a player starts with. It depends on their name and gender alone.
Look firstLook(const Player& player);
Look withFollowers(Look look);
/// The colour of that palette which the look wears, if it wears one.
std::optional<Int> wornColor(const Look& look, std::string_view palette);

/// As a preset holds it: for every layer id the layer's `ypos` and `elements`.
Value presetData(const Look& look);
/// Refuses what the editor could not have made for a wearer of that gender.
Look readPresetData(const Value& data, std::string_view gender);

} // namespace corvane::server
