/*
 * Sets up the gangs that residents run, and finds the ones that newcomers are invited to.
 * foundResidentGangs fills the world from the content, first with gangs, their members and events,
 * then with the wars between them. leaderlessGang founds a further gang only when each existing
 * one has a president.
 */
#include "server/social/ResidentGangs.h"

#include "server/core/Content.h"
#include "server/core/World.h"

#include <algorithm>

namespace corvane::server {
namespace {

constexpr Int LEADERLESS_MEMBERS = 3;
constexpr Time TIME_BETWEEN_EVENTS = 7 * HOUR;

/// The file names the president first and the vice president second, and tells of the latest event first.
void populate(World& world, const Gang& gang, const Value& entry) {
    // The first name gets PRESIDENT and the second the rank below; min holds everybody after them
    // at MEMBER.
    int place = PRESIDENT;
    for (const Value& name : entry["members"].items())
        gang.add(world.players.named(name.toText()), static_cast<Rank>(std::min<int>(place++, MEMBER)));
    // Runs backwards, so that the latest event is added last. Of three events, the oldest goes in
    // first with 21 hours and the latest with 7.
    for (std::size_t index = entry["events"].size(); index > 0; --index)
        gang.addEvent(entry["events"].at(index - 1).toText(), static_cast<Time>(index) * TIME_BETWEEN_EVENTS);
}

void declareWar(World& world, const Value& sides) {
    // Joining the gangs with themselves gives the pair in both orders, which makes the two rows of
    // a war. If either name belongs to no gang, no row is added.
    world.db.run(R"(INSERT INTO gang_wars SELECT one.id, other.id FROM gangs AS one, gangs AS other
                    WHERE one.id != other.id AND one.name IN (?1, ?2) AND other.name IN (?1, ?2))",
                 sides.at(0), sides.at(1));
}

/// Once all names are in use, they come again with a number.
std::string unusedName(World& world, const Value& names) {
    // With four names, attempts 0 to 3 try them plain, and attempt 4 tries the first with " 2"
    // added. The list must not be empty, as its size is a divisor.
    for (std::size_t attempt = 0;; ++attempt) {
        const std::size_t round = attempt / names.size();
        std::string name = names.at(attempt % names.size()).toText();
        if (round > 0)
            name += " " + std::to_string(round + 1);
        if (!world.db.exists("SELECT 1 FROM gangs WHERE name = ?", name))
            return name;
    }
}

Gang foundLeaderlessGang(World& world) {
    // Copied because a name is set on it below, which must not end up in the content itself.
    const Value entry = copyOf(content("gangs")["leaderless"]);
    entry.set("name", unusedName(world, entry["names"]));
    Gang gang = Gang::found(world, entry);
    populate(world, gang, entry);
    // The strongest, so that the weakest stay fair game for a new president.
    for (const Id id : world.db.integers("SELECT id FROM players WHERE resident AND id NOT IN "
                                         "(SELECT player FROM gang_members) ORDER BY level DESC LIMIT ?",
                                         LEADERLESS_MEMBERS))
        gang.add(world.players.get(id), MEMBER);
    return gang;
}

} // namespace

void foundResidentGangs(World& world) {
    for (const Value& entry : content("gangs")["gangs"].items())
        populate(world, Gang::found(world, entry), entry);
    // Wars look their gangs up by name, so the gangs have to be founded first.
    for (const Value& sides : content("gangs")["wars"].items())
        declareWar(world, sides);
}

Id humblestResidentGang(World& world) {
    return world.db.integer(R"(SELECT gang FROM gang_members JOIN players ON players.id = player
                                                             JOIN gangs ON gangs.id = gang
                               WHERE rank = 1 AND resident ORDER BY respect LIMIT 1)");
}

Gang leaderlessGang(World& world) {
    const Id id =
        world.db.integer("SELECT id FROM gangs WHERE id NOT IN (SELECT gang FROM gang_members WHERE rank = 1)");
    return id != 0 ? Gang(world, id) : foundLeaderlessGang(world);
}

} // namespace corvane::server
