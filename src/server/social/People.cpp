/*
 * Answers the calls that look for players and that keep a player's lists of friends, enemies and
 * blocked players. The three lists share the relations table and differ only in their row of
 * RELATIONS, which supplies the words of the replies and the flags of a profile. The queries fetch
 * bare ids in the order of display, and playerPage turns them into a reply. Adding and removing
 * both begin with chooseList, which checks the kind before anything is written.
 */
#include "platform/data/Text.h"
#include "server/core/Call.h"
#include "server/core/PlayerRecords.h"
#include "server/core/Stats.h"
#include "server/social/Methods.h"
#include "server/social/Ties.h"

#include <algorithm>

// Finding other players, looking at them, and keeping lists of them.
namespace corvane::server {
namespace {

/// One of the lists that a player keeps.
struct Relation {
    std::string_view kind;
    std::string_view replySuffix; ///< Of "addFriend" and "removeFriend".
    std::string_view profileKey;
    std::string_view listName;
    // Whether the other player gets an event when they are added; a blocked player isn't told.
    bool tellsTheOther;
};

constexpr Relation FRIEND{"friend", "Friend", "isFriend", "friends", true};
constexpr Relation ENEMY{"enemy", "Enemy", "isEnemy", "enemies", true};
constexpr Relation BLOCKED{"blocked", "Blocked", "isBlocked", "blocked players", false};
constexpr Relation RELATIONS[] = {FRIEND, ENEMY, BLOCKED};

// Banned players stay on these pages, unlike in listOnline and search.
Value pageOf(Call& call, const Relation& relation, Page page) {
    return playerPage(call,
                      call.db.integers("SELECT id FROM relations JOIN players ON id = other "
                                       "WHERE player = ? AND kind = ? ORDER BY name",
                                       call.me().id, relation.kind),
                      page);
}

// Makes a separate handler for each list, so the list is fixed by the method called and not by an
// argument.
template <const Relation& RELATION>
Value listRelated(Call& call, const Value& /*scope*/, Page page) {
    return pageOf(call, RELATION, page);
}

Value listOnline(Call& call, const Value& /*scope*/, Page page) {
    // The resident column sorts 0 before 1, so residents come after everybody else.
    return playerPage(
        call,
        call.db.integers("SELECT id FROM players WHERE last_seen > ? AND NOT banned ORDER BY resident, name",
                         call.now - Player::ONLINE_SPAN),
        page);
}

/// A highest level of 0 is no limit.
Value search(Call& call, const std::string& name, Int lowest, Int highest, const std::string& where, Page page) {
    require(highest == 0 || lowest <= highest, "The lowest level can't be above the highest.");
    // With a lowest level of 10 and a highest of 0, everybody from level 10 up matches. The city
    // works the same way: any word but "city" passes 0, which turns that condition off.
    const auto found = call.db.integers(R"(SELECT id FROM players
                                           WHERE instr(lower(name), lower(?1)) AND NOT banned AND level >= ?2
                                                 AND (?3 = 0 OR level <= ?3) AND (?4 = 0 OR city = ?4)
                                           ORDER BY level, name)",
                                        text::trim(name), lowest, highest, where == "city" ? call.me().city : 0);
    return playerPage(call, found, page);
}

Value loadProfile(Call& call, Id id) {
    const Player& me = call.me();
    const Value profile = profileRecord(call, call.players.get(id));
    // The flags tell whom the caller has listed, not who has listed the caller; the two directions
    // are separate rows.
    for (const Relation& relation : RELATIONS)
        profile.set(relation.profileKey,
                    call.db.exists("SELECT 1 FROM relations WHERE player = ? AND kind = ? AND other = ?", me.id,
                                   relation.kind, id));
    if (id == me.id)
        addStats(profile, me);
    return Value::record({{"profile", profile}});
}

/// Also names the reply after the list.
const Relation& chooseList(Call& call, const std::string& verb, std::string_view kind) {
    const auto* relation = std::ranges::find(RELATIONS, kind, &Relation::kind);
    // Has to come before the pointer is used, since an unknown kind leaves it at the end of the
    // array.
    require(relation != std::end(RELATIONS), "There is no such list.");
    call.answerAs(verb + std::string(relation->replySuffix));
    return *relation;
}

Value addToList(Call& call, const std::string& kind, Id id) {
    const Relation& relation = chooseList(call, "add", kind);
    const Player& me = call.me();
    const Player& other = call.players.get(id);
    const std::string listName(relation.listName);
    require(other.id != me.id, "You can't add yourself to your " + listName + ".");
    // The primary key covers player, kind and other, so a second add changes no row and isNew is
    // false. The other player then gets no second event, while the caller gets the same reply as
    // before.
    const bool isNew = call.db.run("INSERT OR IGNORE INTO relations VALUES (?, ?, ?)", me.id, kind, id) > 0;
    if (isNew && relation.tellsTheOther && !hasBlocked(call, other, me))
        call.addEvent(other, me.name + " added you to their " + listName + ".");
    return message("Added " + other.name + " to your " + listName + ".");
}

Value removeFromList(Call& call, const std::string& kind, Id id) {
    const Relation& relation = chooseList(call, "remove", kind);
    const Player& other = call.players.get(id);
    call.db.run("DELETE FROM relations WHERE player = ? AND kind = ? AND other = ?", call.me().id, kind, id);
    // Read after the deletion, so that the page sent back is already without the removed player.
    Value params = pageOf(call, relation, Page());
    params.set("msg", "Removed " + other.name + " from your " + std::string(relation.listName) + ".");
    return params;
}

} // namespace

std::vector<Method> peopleMethods() {
    return {
        {"Mobile.getUsers:friends", Access::Session, listRelated<FRIEND>, "getUsersFriends"},
        {"Mobile.getUsers:enemies", Access::Session, listRelated<ENEMY>, "getUsersEnemies"},
        {"Mobile.getUsers:blocked", Access::Session, listRelated<BLOCKED>, "getUsersBlocked"},
        {"Mobile.getUsers:online", Access::Session, listOnline, "getOnlineUsers"},
        {"Mobile.searchUsers", Access::Session, search},
        {"Mobile.loadProfile", Access::Session, loadProfile},
        {"Mobile.addUser", Access::Session, addToList},
        {"Mobile.removeUser", Access::Session, removeFromList},
    };
}

} // namespace corvane::server
