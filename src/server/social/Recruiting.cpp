/*
 * Brings players into gangs through rows of gang_requests, each either an application or an
 * invitation. Whichever side moves second settles it: applying where an invitation stands, or
 * inviting somebody who has applied, leads straight to admit, as accepting an invitation does.
 * admit also fills an empty presidency, and then moves the other invitations to that gang on to
 * another leaderless one. Where residents have to answer, letResidentsAnswer takes the due
 * requests off one by one and accepts them.
 */
#include "server/social/Recruiting.h"

#include "server/core/Call.h"
#include "server/social/Gang.h"
#include "server/social/Methods.h"
#include "server/social/ResidentGangs.h"
#include "server/social/Ties.h"

namespace corvane::server {
namespace {

constexpr Time THINKING_TIME = 30;
// Only applications count towards this, not invitations; with five out, a sixth is refused.
constexpr Int MAX_APPLICATIONS = 5;

enum class Request { Application, Invitation };

bool isPending(World& world, Request kind, const Player& player, const Gang& gang) {
    return world.db.exists("SELECT 1 FROM gang_requests WHERE player = ? AND gang = ? AND is_invitation = ?", player.id,
                           gang.id(), kind == Request::Invitation);
}

// A player and a gang share at most one row, so REPLACE drops an older request of either kind
// between them. The new row has a new id and time, so the wait for an answer starts over.
void file(World& world, Request kind, const Player& player, const Gang& gang) {
    world.db.run("REPLACE INTO gang_requests (player, gang, is_invitation, time) VALUES (?, ?, ?, ?)", player.id,
                 gang.id(), kind == Request::Invitation, world.now);
}

Value requestsOf(World& world, Request kind, const Player& player) {
    return world.db.rows(R"(SELECT gang_requests.id, gang AS gangid, name, time
                            FROM gang_requests JOIN gangs ON gangs.id = gang
                            WHERE player = ? AND is_invitation = ? ORDER BY gang_requests.id DESC)",
                         player.id, kind == Request::Invitation);
}

/// Takes one of the caller's own requests off the books, and gives its gang.
Gang withdraw(Call& call, Request kind, Id id) {
    // The caller and the kind are part of the condition, so the id of somebody else's request, or
    // of one of the other kind, deletes nothing and comes out as 0.
    const Id gang = call.db.integer("DELETE FROM gang_requests WHERE id = ? AND player = ? AND is_invitation = ? "
                                    "RETURNING gang",
                                    id, call.me().id, kind == Request::Invitation);
    require(gang != 0,
            kind == Request::Invitation ? "That invitation no longer stands." : "That application is no longer open.");
    return {call, gang};
}

void inviteToLead(World& world, const Player& player) {
    const Gang gang = leaderlessGang(world);
    file(world, Request::Invitation, player, gang);
    world.addEvent(player, gang.name() + " lost its president and wants you for the job. The invitation is under "
                                         "PLAYERS, GANGS, Invites.");
}

/// The others who were offered the lead of this gang are offered that of another.
void passOnOffers(World& world, const Gang& gang) {
    // The gang has its president by now, so leaderlessGang can't pick it again. The first rival
    // may cause a new gang to be founded; the next ones are then offered that same gang.
    for (const Id rival :
         world.db.integers("DELETE FROM gang_requests WHERE gang = ? AND is_invitation RETURNING player", gang.id()))
        inviteToLead(world, world.players.get(rival));
}

/// Gives the words that tell the player of it.
std::string admit(World& world, const Gang& gang, const Player& player) {
    // Has to be read before gang.add, which may fill the place.
    const bool takesLead = !gang.officer(PRESIDENT);
    // Told while the newcomer holds no rank in the gang yet.
    gang.tellOfficers(player.name + " joined " + gang.name() + ".");
    gang.add(player, takesLead ? PRESIDENT : MEMBER);
    gang.addEvent(player.name + (takesLead ? " took over as president." : " joined the gang."));
    if (takesLead)
        passOnOffers(world, gang);
    return (takesLead ? "You are now the president of " : "You are now a member of ") + gang.name() + ".";
}

// admit runs while the text is put together, so the player has joined by the time the event is
// added.
void acceptApplication(World& world, const Gang& gang, const Player& applicant) {
    world.addEvent(applicant, "Your application was accepted. " + admit(world, gang, applicant));
}

void requireNoGang(Call& call, const Gang& wanted) {
    const Id own = gangOf(call, call.me());
    require(own != wanted.id(), "You are in this gang already.");
    require(own == 0, "You have to leave your own gang first.");
}

Value listRequests(Call& call) {
    return Value::record({{"invites", requestsOf(call, Request::Invitation, call.me())},
                          {"applications", requestsOf(call, Request::Application, call.me())}});
}

Value apply(Call& call, Id id) {
    const Player& me = call.me();
    const Gang gang(call, id);
    requireNoGang(call, gang);
    // A standing invitation makes an application needless: the player joins at once, whatever
    // number of applications they have out.
    if (isPending(call, Request::Invitation, me, gang))
        return message("They had invited you already. " + admit(call, gang, me));
    require(!isPending(call, Request::Application, me, gang), "You have applied to this gang already.");
    require(requestsOf(call, Request::Application, me).size() < MAX_APPLICATIONS,
            "You have too many applications out. Cancel one first.");
    file(call, Request::Application, me, gang);
    gang.tellOfficers(me.name + " applied to join " + gang.name() + ". Invite them from their profile to let them in.");
    return message("You applied to join " + gang.name() + ". They will think it over.");
}

Value invite(Call& call, Id id) {
    const Gang gang = Gang::requireOf(call, call.me());
    require(isOfficer(call, call.me()), "Only the president and the vice president can invite players.");
    const Player& guest = call.players.get(id);
    require(gangOf(call, guest) != gang.id(), guest.name + " is in your gang already.");
    // Comes before the check for a block, since this guest has asked to join and needs no
    // invitation.
    if (isPending(call, Request::Application, guest, gang)) {
        acceptApplication(call, gang, guest);
        return message(guest.name + " had applied, and is now in your gang.");
    }
    require(!isPending(call, Request::Invitation, guest, gang), guest.name + " has been invited already.");
    require(!hasBlocked(call, guest, call.me()), guest.name + " doesn't want to hear from you.");
    // A guest who is no resident may be invited while in another gang, but requireNoGang makes
    // them leave it before they can join.
    require(!guest.isResident || gangOf(call, guest) == 0, guest.name + " is loyal to another gang.");
    file(call, Request::Invitation, guest, gang);
    call.addEvent(guest, call.me().name + " invited you to join " + gang.name() + ".");
    return message("You invited " + guest.name + " to " + gang.name() + ".");
}

Value acceptInvitation(Call& call, Id id) {
    const Gang gang = withdraw(call, Request::Invitation, id);
    requireNoGang(call, gang);
    return message(admit(call, gang, call.me()));
}

Value declineInvitation(Call& call, Id id) {
    const Gang gang = withdraw(call, Request::Invitation, id);
    gang.tellOfficers(call.me().name + " turned down the invitation to " + gang.name() + ".");
    return message("You turned " + gang.name() + " down.");
}

Value cancelApplication(Call& call, Id id) {
    return message("You withdrew your application to " + withdraw(call, Request::Application, id).name() + ".");
}

/// The oldest request that is a resident's to answer and has waited long enough; taken off the books.
Value takeDueRequest(World& world) {
    // Residents answer an invitation if the invited player is one of them, and an application if
    // the gang has a resident as president or none at all. A request filed at 1000 is due from
    // 1030 on. The row is deleted and returned in one statement, so it can't be taken a second
    // time.
    return world.db.row(R"(
        DELETE FROM gang_requests WHERE id = (
            SELECT id FROM gang_requests AS request
            WHERE time <= ? AND CASE WHEN is_invitation
                THEN (SELECT resident FROM players WHERE id = request.player)
                ELSE NOT EXISTS (SELECT 1 FROM gang_members JOIN players ON id = gang_members.player
                                 WHERE gang = request.gang AND rank = 1 AND NOT resident) END
            ORDER BY id LIMIT 1)
        RETURNING player, gang)",
                        world.now - THINKING_TIME);
}

} // namespace

void courtNewcomer(World& world, const Player& player) {
    // The two invitations can't meet in one row: this gang has a president and the other has none.
    // Filing the offer of the lead second also puts it on top in requestsOf, which lists the
    // highest id first.
    if (const Id gang = humblestResidentGang(world); gang != 0)
        file(world, Request::Invitation, player, Gang(world, gang));
    inviteToLead(world, player);
}

void letResidentsAnswer(World& world) {
    // Comes to an end because each round removes a row, and the offers that admit may pass on are
    // filed with the present time, so they aren't due yet.
    for (Value request = takeDueRequest(world); request.isRecord(); request = takeDueRequest(world)) {
        const Player& player = world.players.get(request["player"].toInt64());
        // A player who has found a gang in the meantime keeps it, and the request is dropped
        // without an event.
        if (gangOf(world, player) == 0)
            acceptApplication(world, Gang(world, request["gang"].toInt64()), player);
    }
}

std::vector<Method> recruitingMethods() {
    return {
        {"Mobile.gangGetPersonalInvites", Access::Session, listRequests},
        {"Mobile.gangApply", Access::Session, apply},
        {"Mobile.gangInvite", Access::Session, invite},
        {"Mobile.gangAcceptInvite", Access::Session, acceptInvitation},
        {"Mobile.gangDeclineInvite", Access::Session, declineInvitation},
        {"Mobile.gangCancelApplication", Access::Session, cancelApplication},
    };
}

} // namespace corvane::server
