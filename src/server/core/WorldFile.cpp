#include "server/core/WorldFile.h"

#include "server/core/World.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace corvane::server {
namespace {

void checkSoundness(Database& db) {
    if (db.value("PRAGMA quick_check(1)") != "ok")
        throw std::runtime_error("it is damaged");
    if (db.exists("SELECT 1 FROM sqlite_schema") && !db.exists("SELECT 1 FROM sqlite_schema WHERE name = 'areas'"))
        throw std::runtime_error("it holds something else than a world");
}

void checkVersions(Database& db, const std::vector<Area>& areas) {
    if (!db.exists("SELECT 1 FROM sqlite_schema"))
        return;
    for (const Value& stored : db.rows("SELECT name, version FROM areas").items()) {
        const auto area = std::ranges::find(areas, stored["name"].toText(), &Area::name);
        if (area == areas.end() || stored["version"].toInt64() > std::ssize(area->schema))
            throw std::runtime_error("it was written by a newer version of Corvane");
    }
}

/// Tells whether the area is new to this world.
bool migrate(Database& db, const Area& area) {
    const Value version = db.value("SELECT version FROM areas WHERE name = ?", area.name);
    for (std::size_t step = version.toUint32(); step < area.schema.size(); ++step)
        db.script(area.schema[step]);
    if (version != area.schema.size())
        db.run("REPLACE INTO areas VALUES (?, ?)", area.name, area.schema.size());
    return version.isUndefined();
}

void introduce(World& world, const Area& area) {
    if (area.seed)
        area.seed(world);
    if (area.welcome)
        for (const Id id : world.db.integers("SELECT id FROM players WHERE NOT resident"))
            area.welcome(world, world.players.get(id));
    world.players.save();
}

} // namespace

std::string prepareWorldFile(const std::string& dataDirectory) {
    if (dataDirectory.empty())
        return ":memory:";
    const auto path = std::filesystem::absolute(dataDirectory) / "world.sqlite";
    std::error_code ignored; // Opening the file will tell.
    std::filesystem::create_directories(dataDirectory, ignored);
    // It holds mail and password hashes, so it is made for its owner's eyes only.
    if (const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, S_IRUSR | S_IWUSR); file >= 0)
        ::close(file);
    return path;
}

void openWorld(WorldState& state) {
    checkSoundness(state.db);
    checkVersions(state.db, state.areas);
    state.db.trustFile();
    // With a write-ahead log, a commit that has returned survives a kill without waiting for the disk.
    state.db.script("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");

    World world(state);
    world.db.script("CREATE TABLE IF NOT EXISTS areas (name TEXT PRIMARY KEY, version INTEGER NOT NULL)");
    // All tables come first, so that one area's seed may write to another's.
    std::vector<const Area*> newcomers;
    for (const Area& area : state.areas)
        if (migrate(world.db, area))
            newcomers.push_back(&area);
    for (const Area* area : newcomers)
        introduce(world, *area);
    world.commit();
}

} // namespace corvane::server
