/*
 * Reads and changes gangs in the database. A Gang holds its `gangs` row as it was on construction,
 * so name() and the plain fields of record() come from that copy, while members, wars and events
 * are queried on each call. A change of respect thus does not show in an object that already
 * exists, and name() still answers after the gang is dissolved, which the closing messages of
 * quitting and destroying rely on.
 */
#include "server/social/Gang.h"

#include "server/core/Content.h"
#include "server/core/PlayerRecords.h"
#include "server/core/TimeText.h"
#include "server/core/World.h"
#include "server/social/Ties.h"

namespace corvane::server {
namespace {

constexpr Int EVENTS_KEPT = 20;

Value memberRecord(World& world, const Player& member) {
    Value record = playerRow(world, member);
    record.set("rank", static_cast<int>(rankOf(world, member)));
    // The client shows the member's role there, unless there is a motto.
    record.erase("comment");
    return record;
}

} // namespace

// Without a row the player has NO_RANK, which builds on integer() giving 0 for an empty result, as
// officer() does too.
Rank rankOf(World& world, const Player& player) {
    return static_cast<Rank>(world.db.integer("SELECT rank FROM gang_members WHERE player = ?", player.id));
}

bool isOfficer(World& world, const Player& player) {
    const Rank rank = rankOf(world, player);
    // Both ranks are named because `rank <= VICE_PRESIDENT` would also let in NO_RANK, which is 0.
    return rank == PRESIDENT || rank == VICE_PRESIDENT;
}

Gang::Gang(World& world, Id id) : _world(world), _row(world.db.row("SELECT * FROM gangs WHERE id = ?", id)) {
    require(_row.isRecord(), "There is no such gang.");
}

std::optional<Gang> Gang::of(World& world, const Player& player) {
    const Id id = gangOf(world, player);
    return id != 0 ? std::optional(Gang(world, id)) : std::nullopt;
}

Gang Gang::requireOf(World& world, const Player& player) {
    const Id id = gangOf(world, player);
    require(id != 0, "You are not in a gang.");
    return {world, id};
}

// The insert gives the new id, and the constructor reads the row back by it.
Gang Gang::found(World& world, const Value& entry) {
    return {world, world.db.insert("INSERT INTO gangs (name, announcement, description, respect, cash, diamonds) "
                                   "VALUES (?, ?, ?, ?, ?, ?)",
                                   entry["name"], entry["announcement"], entry["description"], entry["respect"],
                                   entry["cash"], entry["diamonds"])};
}

Player* Gang::officer(Rank rank) const {
    const Id holder =
        _world.db.integer("SELECT player FROM gang_members WHERE gang = ? AND rank = ?", id(), static_cast<int>(rank));
    return holder != 0 ? &_world.players.get(holder) : nullptr;
}

bool Gang::isAtWarWith(const Gang& other) const {
    return _world.db.exists("SELECT 1 FROM gang_wars WHERE gang = ? AND enemy = ?", id(), other.id());
}

Value Gang::record() const {
    // A copy, so that the fields added below do not end up in `_row`.
    Value record = copyOf(_row);
    record.set("members", memberRecords());
    record.set(
        "wars",
        _world.db.rows("SELECT name AS gang FROM gang_wars JOIN gangs ON id = enemy WHERE gang_wars.gang = ?", id()));
    record.set("events", eventRecords());
    return record;
}

Value Gang::memberRecords() const {
    Value records = Value::record({{"members", Value::list()}});
    for (const Id member : membersOf(_world, id())) {
        const Value record = memberRecord(_world, _world.players.get(member));
        // Plain members go into the list and each officer into a field of their own, which is
        // absent while the post is vacant.
        if (record["rank"].toInt32() == MEMBER)
            records["members"].push(record);
        else
            records.set(record["rank"].toInt32() == PRESIDENT ? "president" : "vicepresident", record);
    }
    return records;
}

Value Gang::eventRecords() const {
    Value events = _world.db.rows("SELECT text AS event, time FROM gang_events WHERE gang = ? ORDER BY id DESC", id());
    for (const Value& event : events.items())
        event.set("time", agoText(_world.now - event["time"].toInt64()));
    return events;
}

void Gang::add(const Player& player, Rank rank) const {
    _world.db.run("INSERT INTO gang_members VALUES (?, ?, ?)", player.id, id(), static_cast<int>(rank));
    // Invitations from other gangs stay open.
    _world.db.run("DELETE FROM gang_requests WHERE player = ? AND (gang = ? OR NOT is_invitation)", player.id, id());
}

// Does not look at who holds the rank already. To keep a single president and vice president, the
// caller has to move the former holder.
void Gang::setRank(const Player& member, Rank rank) const {
    _world.db.run("UPDATE gang_members SET rank = ? WHERE player = ?", static_cast<int>(rank), member.id);
}

void Gang::remove(const Player& member) const {
    // Read before the row is deleted, or a leaving president would no longer be known as one and
    // no heir would be named.
    const Rank rank = rankOf(_world, member);
    _world.db.run("DELETE FROM gang_members WHERE player = ?", member.id);
    const auto others = membersOf(_world, id());
    if (others.empty())
        return dissolve();
    if (rank == PRESIDENT) {
        // membersOf puts the highest ranks first, so a vice president comes before the plain
        // members.
        const Player& heir = _world.players.get(others.front());
        setRank(heir, PRESIDENT);
        addEvent(heir.name + " took over as president.");
        _world.addEvent(heir, member.name + " walked out of " + name() + ". You are its president now.");
    }
}

void Gang::dissolve() const {
    // Members go first, so that none is left in a gang that no longer exists. Its shouts and
    // greetings follow the `gangs` row through their cascades.
    _world.db.run("DELETE FROM gang_members WHERE gang = ?", id());
    _world.db.run("DELETE FROM gangs WHERE id = ?", id());
}

void Gang::addRespect(Int points) const {
    _world.db.run("UPDATE gangs SET respect = max(0, respect + ?) WHERE id = ?", points, id());
}

// A positive age dates the event back, but sorting and trimming go by id, so older events have to
// be added before newer ones.
void Gang::addEvent(const std::string& text, Time age) const {
    _world.db.run("INSERT INTO gang_events (gang, time, text) VALUES (?, ?, ?)", id(), _world.now - age, text);
    _world.db.run("DELETE FROM gang_events WHERE id IN "
                  "(SELECT id FROM gang_events WHERE gang = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                  id(), EVENTS_KEPT);
}

void Gang::tellOfficers(const std::string& text) const {
    for (const Rank rank : {PRESIDENT, VICE_PRESIDENT})
        if (const Player* holder = officer(rank))
            _world.addEvent(*holder, text);
}

} // namespace corvane::server
