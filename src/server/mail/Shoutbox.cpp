/*
 * Keeps the shouts of one box and fills in what its residents would have said while nobody looked.
 * No timer is involved: the constructor checks the visitor, then writes the overdue lines, dated
 * back to when they were due. They are therefore stored before whatever the visitor adds, and the
 * order of ids follows that of the times.
 */
#include "server/mail/Shoutbox.h"

#include "server/core/Content.h"
#include "server/core/PlayerRecords.h"
#include "server/core/TimeText.h"
#include "server/core/World.h"
#include "server/mail/ResidentMail.h"
#include "server/social/Ties.h"

#include <algorithm>

namespace corvane::server {
namespace {

constexpr Int SHOUTS_KEPT = 30;
constexpr Time CHATTER_PAUSE = 3 * MINUTE;
/// However long nobody has looked, so that the residents do not crowd out what players have said.
constexpr Int MAX_LINES_AT_ONCE = 8;

// The list must not be empty, since its size is the divisor.
Value inTurn(const Value& list, Int number) {
    return list.at(static_cast<std::size_t>(number) % list.size());
}

} // namespace

Shoutbox::Shoutbox(World& world, const Player& visitor, Id gang) : _world(world), _gang(gang) {
    require(gang == GENERAL || gang == gangOf(world, visitor), "You are not a member of that gang.");
    catchUpOnChatter();
}

void Shoutbox::add(Id player, const std::string& text, Time time) {
    _world.db.run("INSERT INTO shouts (gang, player, time, text) VALUES (?, ?, ?, ?)", gangColumn(), player, time,
                  text);
    // Skips the newest 30 and deletes the rest of this box. `IS` also matches the null of the
    // general box, which `=` would not.
    _world.db.run("DELETE FROM shouts WHERE id IN "
                  "(SELECT id FROM shouts WHERE gang IS ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                  gangColumn(), SHOUTS_KEPT);
}

Value Shoutbox::shouts() const {
    Value shouts = _world.db.rows(
        "SELECT id, player AS userid, time AS date, text AS message FROM shouts WHERE gang IS ? ORDER BY id DESC",
        gangColumn());
    for (const Value& shout : shouts.items()) {
        const Value player = playerRow(_world, _world.players.get(shout["userid"].toInt64()));
        shout.set("date", agoText(_world.now - shout["date"].toInt64()));
        shout.set("name", player["name"]);
        shout.set("avatar", player["avatarMedium"]);
        shout.set("isOnline", player["isOnline"]);
    }
    return shouts;
}

void Shoutbox::catchUpOnChatter() {
    const Value said = _world.db.row("SELECT lines, time FROM chatter WHERE box = ?", _gang);
    // Ten minutes after the last line, 3 pauses have passed and `latest` lies at minute 9, so the
    // odd minute counts towards the next line. After an hour it is 20 pauses, of which the last 8
    // get a line.
    const Time pauses = (_world.now - said["time"].toInt64()) / CHATTER_PAUSE;
    const Time latest = said["time"].toInt64() + pauses * CHATTER_PAUSE;
    Int lines = said["lines"].toInt64();
    if (pauses <= 0)
        return;
    for (Int toCome = std::min(pauses, MAX_LINES_AT_ONCE) - 1; toCome >= 0; --toCome)
        sayLine(lines++, latest - toCome * CHATTER_PAUSE);
    _world.db.run("INSERT OR REPLACE INTO chatter (box, lines, time) VALUES (?, ?, ?)", _gang, lines, latest);
}

void Shoutbox::sayLine(Int number, Time time) {
    if (_gang == GENERAL) {
        const Value line = inTurn(content("mail")["streetTalk"], number);
        add(_world.players.named(line["from"].toText()).id, line["text"].toText(), time);
    } else if (const auto speakers = residentsOf(_world, _gang); !speakers.empty()) {
        // Gangs start at different lines, so that no two boxes read alike.
        const Value line = inTurn(content("mail")["gangTalk"], _gang * MAX_LINES_AT_ONCE + number);
        add(speakers[static_cast<std::size_t>(number) % speakers.size()], line.toText(), time);
    }
}

} // namespace corvane::server
