/*
 * Keeps timed item effects in the `buffs` table and turns them into a multiplier for stats and a
 * list for replies. A row counts only while its `until` is later than world.now, so a buff that
 * has run out has no effect even while it is still stored.
 */
#include "server/economy/Buffs.h"

#include "server/core/World.h"

namespace corvane::server {
namespace {

constexpr double GAIN_PER_LEVEL = 0.1;

Value runningBuff(World& world, const Player& player, std::string_view kind) {
    return world.db.row("SELECT level, until FROM buffs WHERE player = ? AND kind = ? AND until > ?", player.id, kind,
                        world.now);
}

} // namespace

double buffFactor(World& world, const Player& player, std::string_view kind) {
    return 1 + GAIN_PER_LEVEL * static_cast<double>(runningBuff(world, player, kind)["level"].toInt64());
}

void startBuff(World& world, const Player& player, const Item& item) {
    const Value buff = item.entry["buff"];
    const Value running = runningBuff(world, player, buff["kind"].toText());
    require(running["level"].toInt64() <= buff["level"].toInt64(),
            "Something stronger is still working. Save it for later.");
    // An equal level adds its minutes to the time left: 30 minutes on top of 10 make 40. A higher
    // level counts from now, and the rest of the weaker one is lost.
    const Time start = running["level"] == buff["level"] ? running["until"].toInt64() : world.now;
    world.db.run("REPLACE INTO buffs VALUES (?, ?, ?, ?, ?)", player.id, buff["kind"], item.id, buff["level"],
                 start + buff["minutes"].toInt64() * MINUTE);
}

Value buffRecords(World& world, const Player& player) {
    // Under the key `duration` the reply carries the moment at which the buff ends, not a length
    // of time.
    Value buffs =
        world.db.rows("SELECT item, level, until AS duration FROM buffs WHERE player = ? AND until > ? ORDER BY until",
                      player.id, world.now);
    for (const Value& buff : buffs.items())
        buff.set("image", world.pictureUrl(itemById(buff["item"].toInt64()).picture));
    return buffs;
}

} // namespace corvane::server
