/*
 * Serves the calls for viewing gangs and for running the caller's own. Those that change something
 * follow one path: find the caller's gang, check the caller's rank and the member concerned, make
 * the change through Gang, and write it into the feeds. The checks come before the first write, so
 * a refusal leaves the gang as it was. Changes among the members are answered with the gang's
 * record, read after the change.
 */
#include "server/core/Call.h"
#include "server/social/Gang.h"
#include "server/social/Methods.h"
#include "server/social/Ties.h"

// Looking at gangs, and running one's own.
namespace corvane::server {
namespace {

/// The reply to a change among the members: what happened, and the gang as it is now.
Value report(const Gang& gang, const std::string& text) {
    Value params = message(text);
    params.set("gang", gang.record());
    return params;
}

Gang gangLedByCaller(Call& call) {
    Gang gang = Gang::requireOf(call, call.me());
    require(rankOf(call, call.me()) == PRESIDENT, "Only the president can do that.");
    return gang;
}

// Refuses the caller as well as outsiders, so the methods below can take it that the member is
// somebody else in the same gang.
const Player& fellowMember(Call& call, const Gang& gang, Id id) {
    const Player& member = call.players.get(id);
    require(member.id != call.me().id, "You can't do that to yourself.");
    require(gangOf(call, member) == gang.id(), member.name + " is not in your gang.");
    return member;
}

// Checks neither the right to appoint nor whether the post is taken; both are up to the caller.
void appoint(Call& call, const Gang& gang, const Player& member, Rank rank, const std::string& title) {
    gang.setRank(member, rank);
    gang.addEvent(call.me().name + " made " + member.name + " " + title + ".");
    call.addEvent(member, call.me().name + " made you " + title + " of " + gang.name() + ".");
}

Value info(Call& call, Id id) {
    // Id 0, which means no gang, gets an empty reply instead of a refusal.
    return id == 0 ? Value::record() : Value::record({{"gang", Gang(call, id).record()}});
}

Value list(Call& call, Page page) {
    const PageSpan span = page.of(call.db.integer("SELECT count(*) FROM gangs"));
    // The id settles the order among gangs of equal respect. Without it, one of them could show up
    // on two pages and another on none.
    const Value gangs = call.db.rows(R"(SELECT id, name, respect, cash,
                                               (SELECT count(*) FROM gang_members WHERE gang = gangs.id) AS members
                                        FROM gangs ORDER BY respect DESC, id LIMIT ? OFFSET ?)",
                                     span.size, span.offset);
    return Value::record({{"gangs", gangs}, {"page", span.page}, {"totalPages", span.totalPages}});
}

Value promote(Call& call, Id id) {
    const Gang gang = gangLedByCaller(call);
    const Player& member = fellowMember(call, gang, id);
    // The president is the caller and fellowMember has ruled that out, so whoever is no plain
    // member here must be the vice president.
    require(rankOf(call, member) == MEMBER, member.name + " is your vice president already.");
    // The former holder steps down first, so there are never two vice presidents. Both changes are
    // told in the feeds.
    if (const Player* former = gang.officer(VICE_PRESIDENT))
        appoint(call, gang, *former, MEMBER, "a plain member");
    appoint(call, gang, member, VICE_PRESIDENT, "vice president");
    return report(gang, member.name + " is now your vice president.");
}

Value demote(Call& call, Id id) {
    const Gang gang = gangLedByCaller(call);
    const Player& member = fellowMember(call, gang, id);
    require(rankOf(call, member) == VICE_PRESIDENT, member.name + " can't sink any lower.");
    appoint(call, gang, member, MEMBER, "a plain member");
    return report(gang, member.name + " is back among the ranks.");
}

Value handOver(Call& call, Id id) {
    const Gang gang = gangLedByCaller(call);
    const Player& heir = fellowMember(call, gang, id);
    require(rankOf(call, heir) == VICE_PRESIDENT, "Only your vice president can take over the gang.");
    // The caller steps down before the heir rises, so there are never two presidents. This half of
    // the swap goes through setRank alone and leaves no event.
    gang.setRank(call.me(), VICE_PRESIDENT);
    appoint(call, gang, heir, PRESIDENT, "president");
    return report(gang, heir.name + " runs " + gang.name() + " now. You stay on as vice president.");
}

Value kick(Call& call, Id id) {
    const Gang gang = Gang::requireOf(call, call.me());
    const Player& member = fellowMember(call, gang, id);
    // Smaller numbers rank higher: a vice president (2) can kick a member (3), but members cannot
    // kick each other, and nobody can kick the president (1).
    require(rankOf(call, call.me()) < rankOf(call, member), "You can only kick those below your own rank.");
    gang.remove(member);
    gang.addEvent(call.me().name + " kicked " + member.name + " out.");
    call.addEvent(member, call.me().name + " kicked you out of " + gang.name() + ".");
    return report(gang, "You kicked " + member.name + " out of the gang.");
}

Value quit(Call& call) {
    const Player& me = call.me();
    const Gang gang = Gang::requireOf(call, me);
    // Written before the removal, because a last member's leaving dissolves the gang and leaves no
    // feed to write to.
    gang.addEvent(me.name + " left the gang.");
    // When the president leaves, remove tells the heir instead.
    if (rankOf(call, me) != PRESIDENT)
        if (const Player* president = gang.officer(PRESIDENT))
            call.addEvent(*president, me.name + " left " + gang.name() + ".");
    gang.remove(me);
    return message("You left " + gang.name() + ".");
}

Value destroy(Call& call) {
    const Gang gang = gangLedByCaller(call);
    // The caller is the president and so a member, which makes a count of 1 mean that nobody else
    // is left.
    require(membersOf(call, gang.id()).size() == 1, "You can't get rid of a gang that still has other members.");
    gang.dissolve();
    return message(gang.name() + " is no more.");
}

} // namespace

std::vector<Method> gangMethods() {
    return {
        {"Mobile.gangInfo", Access::Session, info},       {"Mobile.gangList", Access::Session, list},
        {"Mobile.gangPromote", Access::Session, promote}, {"Mobile.gangDemote", Access::Session, demote},
        {"Mobile.gangPass", Access::Session, handOver},   {"Mobile.gangKick", Access::Session, kick},
        {"Mobile.gangQuit", Access::Session, quit},       {"Mobile.gangDestroy", Access::Session, destroy},
    };
}

} // namespace corvane::server
