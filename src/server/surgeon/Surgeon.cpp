/*
 * Stores looks in two tables, lets players edit their own, and draws the pictures. The `seed` and
 * `welcome` hooks store a first look. The editor then loads the saved look together with the
 * catalogue, and sends back a preset that is checked before it replaces the stored pieces.
 * `saveLook` raises a version each time, and `addPortraits` puts that version into the picture
 * addresses.
 */
#include "platform/data/Credential.h"
#include "platform/data/DecodeError.h"
#include "server/Areas.h"
#include "server/core/Call.h"
#include "server/surgeon/AvatarDrawings.h"
#include "server/surgeon/Catalogue.h"

// Everybody's look, the editor's two calls, and the portraits.
namespace corvane::server {
namespace {

// The file id covers both element and colour, so a stored piece needs nothing else but its offset.
// The key allows a file once for each player.
constexpr char SCHEMA[] = R"(
    -- Everybody has one preset, whose id is their own. `version` counts its saves.
    CREATE TABLE presets (player INTEGER PRIMARY KEY REFERENCES players, version INTEGER NOT NULL, saved INTEGER);
    CREATE TABLE preset_pieces (
        player INTEGER REFERENCES presets, file INTEGER, ypos INTEGER NOT NULL,
        PRIMARY KEY (player, file)
    ) WITHOUT ROWID;
)";

/// Followed by "<player>/<version>/<size>". Clients keep pictures by address, so every save has its own.
constexpr std::string_view PORTRAIT_PICTURES = "avatar/portraits/";
constexpr std::string_view NOT_YOUR_FACE = "The surgeon only works on your own face.";

Int versionOf(World& world, Id player) {
    return world.db.integer("SELECT version FROM presets WHERE player = ?", player);
}

// Files that the wardrobe no longer has are skipped. The query asks for no order, so callers must
// not count on the pieces coming back as they were saved.
Look savedLook(World& world, Id player) {
    Look look;
    for (const Value& row : world.db.rows("SELECT file, ypos FROM preset_pieces WHERE player = ?", player).items())
        if (const auto piece = Piece::ofFile(row["file"].toInt64()))
            look.push_back({piece->element, piece->color, row["ypos"].toInt64()});
    return look;
}

// Replaces the whole look. The preset row is written first because the pieces refer to it: a first
// save makes version 1, the next one 2. The old pieces must go before the new ones come, or a
// piece that is kept would clash with its own key.
void saveLook(World& world, Id player, const Look& look) {
    world.db.run("INSERT INTO presets VALUES (?1, 1, ?2) ON CONFLICT DO UPDATE SET version = version + 1, saved = ?2",
                 player, world.now);
    world.db.run("DELETE FROM preset_pieces WHERE player = ?", player);
    for (const Piece& piece : look)
        world.db.run("INSERT INTO preset_pieces VALUES (?, ?, ?)", player, piece.fileId(), piece.offset);
}

void giveFirstLook(World& world, Player& player) {
    saveLook(world, player.id, firstLook(player));
}

void seed(World& world) {
    for (const Id id : world.db.integers("SELECT id FROM players WHERE resident"))
        giveFirstLook(world, world.players.get(id));
}

Value loadSurgeon(Call& call, Id player) {
    require(player == call.me().id, NOT_YOUR_FACE);
    // The column names are those of the preset that the client gets. `is_active` is fixed at 1, as
    // nobody has a second preset to switch to.
    const Value preset =
        call.db.row("SELECT player AS id, saved AS last_saved, 1 AS is_active FROM presets WHERE player = ?", player);
    const Look look = savedLook(call, player);
    // The dependent layers are filled in here, since a look saved from the editor is stored
    // without them.
    preset.set("data", presetData(look));
    Value params = catalogue(call, call.me().gender, look);
    params.set("presets", Value::list({preset}));
    return params;
}

// Text that does not decrypt ends in the same refusal as somebody else's id, instead of letting
// the DecodeError through.
std::string unsealed(const World& world, const std::string& sealed) {
    try {
        return credential::decrypt(sealed, world.options.settings.avatarPassPhrase);
    } catch (const DecodeError&) {
        throw Refusal(std::string(NOT_YOUR_FACE));
    }
}

Value saveAvatar(Call& call, const std::string& sealedPlayer, Id preset, const Value& data) {
    const Player& me = call.me();
    // The preset's id must be the player's own as well, because the two are the same number.
    require(unsealed(call, sealedPlayer) == std::to_string(me.id) && preset == me.id, NOT_YOUR_FACE);
    // `readPresetData` runs before `saveLook` starts, so a refused look leaves the stored pieces
    // and the version as they were.
    saveLook(call, me.id, readPresetData(data, me.gender));
    return message("Your new look is saved. Your own mother wouldn't know you.");
}

// For player 7 at version 3 the folder is "avatar/portraits/7/3/", and the size's name completes
// the path.
void addPortraits(World& world, const Player& player, const Value& row) {
    const std::string folder = std::string(PORTRAIT_PICTURES) + std::to_string(player.id) + "/" +
                               std::to_string(versionOf(world, player.id)) + "/";
    row.set("avatarSmall", world.pictureUrl(folder + "small"));
    row.set("avatarMedium", world.pictureUrl(folder + "medium"));
    row.set("avatarLarge", world.pictureUrl(folder + "large"));
}

/// Cuts the text up to the next "/" off the path.
std::string_view takeSegment(std::string_view& path) {
    const auto segment = path.substr(0, path.find('/'));
    // "7/3/small" gives "7" and leaves "3/small". Without a "/" the whole rest is taken, and the
    // minimum keeps the cut within the path, which ends up empty.
    path.remove_prefix(std::min(path.size(), segment.size() + 1));
    return segment;
}

std::optional<Drawing> portraitPicture(World& world, std::string_view path) {
    // The order of the two cuts matters: player first, then version. What is left in `path` is the
    // size for `drawPortrait`.
    const Id player = readArgument<Id>(takeSegment(path));
    const Int version = readArgument<Int>(takeSegment(path));
    // Pictures are cached by their path, so that of a save to come must not be drawn ahead of it.
    if (version < 1 || version > versionOf(world, player))
        return std::nullopt;
    // The pieces of earlier saves are not kept, so an older version's address is drawn with the
    // present look.
    return drawPortrait(savedLook(world, player), path);
}

std::optional<Drawing> piecePicture(World&, std::string_view path) {
    const auto piece = Piece::ofFile(readArgument<Id>(path));
    return piece ? std::optional(drawPiece(*piece)) : std::nullopt;
}

std::optional<Drawing> thumbnailPicture(World&, std::string_view path) {
    const auto gender = takeSegment(path);
    const auto piece = Piece::ofFile(readArgument<Id>(path));
    // Dependent layers have no thumbnails, as their pieces are not chosen by themselves.
    if (!piece || piece->layer().follows != 0 || (gender != "M" && gender != "F"))
        return std::nullopt;
    return drawThumbnail(*piece, gender);
}

} // namespace

// Each picture function gets the path without the prefix that it is listed under.
Area surgeonArea() {
    return {.name = "surgeon",
            .schema = {SCHEMA},
            .methods = {{"Surgeon.loadSurgeon", Access::AppHeader, loadSurgeon},
                        {"Surgeon.saveAvatar", Access::AppHeader, saveAvatar}},
            .pictures = {{PORTRAIT_PICTURES, portraitPicture},
                         {PIECE_PICTURES, piecePicture},
                         {THUMBNAIL_PICTURES, thumbnailPicture}},
            .seed = seed,
            .welcome = giveFirstLook,
            .extendRow = addPortraits};
}

} // namespace corvane::server
