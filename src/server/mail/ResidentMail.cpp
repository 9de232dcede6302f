/*
 * Composes the residents' letters from the `mail` content. They all go through one helper, which
 * drops the letter on a block and otherwise fills in the recipient's name and posts it.
 */
#include "server/mail/ResidentMail.h"

#include "platform/data/Text.h"
#include "server/core/Content.h"
#include "server/core/World.h"
#include "server/mail/Letter.h"
#include "server/social/Ties.h"

namespace corvane::server {
namespace {

constexpr Time ANSWER_DELAY = MINUTE;

void write(World& world, const Player& from, const Player& to, const Value& words, Time time, bool isGangMail = false) {
    if (!hasBlocked(world, to, from))
        Letter{from, to, text::replaceAll(words.toText(), "{name}", to.name), time, isGangMail}.post(world);
}

} // namespace

void writeToNewcomer(World& world, Player& player) {
    for (const Value& letter : content("mail")["welcome"].items())
        write(world, world.players.named(letter["from"].toText()), player, letter["text"], world.now);
}

void greetGangMember(World& world, Player& player) {
    const Id gang = gangOf(world, player);
    // The insert doubles as the test: it changes no row if this gang has greeted the player
    // before, so rejoining brings no second letter.
    if (gang == 0 || world.db.run("INSERT OR IGNORE INTO gang_greetings VALUES (?, ?)", player.id, gang) == 0)
        return;
    if (const auto residents = residentsOf(world, gang); !residents.empty())
        write(world, world.players.get(residents.front()), player, content("mail")["houseRules"], world.now, true);
}

void writeBack(World& world, const Player& resident, const Player& player) {
    // An answer on its way is looked up in the player's copy, since the resident has none.
    if (!world.db.exists("SELECT 1 FROM mail WHERE owner = ? AND other = ? AND time > ?", player.id, resident.id,
                         world.now))
        write(world, resident, player, world.dice.pick(content("mail")["answers"]), world.now + ANSWER_DELAY);
}

std::vector<Id> residentsOf(World& world, Id gang) {
    std::vector<Id> members = membersOf(world, gang);
    // Erasing keeps the order of the rest, and greetGangMember relies on it when it takes the
    // front as the writer.
    std::erase_if(members, [&](Id id) { return !world.players.get(id).isResident; });
    return members;
}

} // namespace corvane::server
