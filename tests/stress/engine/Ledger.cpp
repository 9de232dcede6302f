/*
 * Compares the holdings at the start and end of each call with those last counted. A change found
 * at the start must come from the passing of time, one found at the end from the call's terms.
 * What exceeds the terms is kept until the reply, which must tell of the money in it. Steps that
 * must not pay twice are run again inside a savepoint and undone.
 */
#include "stress/engine/Ledger.h"

#include "platform/data/Text.h"
#include "server/core/Call.h"
#include "stress/engine/Fault.h"

#include <algorithm>

namespace corvane::stress {
namespace {

using namespace server;

bool isMoney(Id asset) {
    return asset == Holdings::CASH || asset == Holdings::DIAMONDS;
}

// Looks for the amount as a number or within text, such as 1,250 for 1250, at any depth. Members
// called "user" are skipped, so a number there does not count as telling.
bool mentions(const Value& part, Int amount) {
    if (part.isText() && text::contains(part.toText(), withCommas(amount)))
        return true;
    return part == amount || std::ranges::any_of(part.members(), [&](const auto& member) {
               return member.first != "user" && mentions(member.second, amount);
           });
}

/// A round of scavenging tells of each find and each loss by itself.
Int cashFoundIn(const Value& part) {
    Int sum = (part["name"] == "Cash" ? part["quantity"].toInt64() : 0) - part["mugged"].toInt64();
    for (const Value& inner : part.items())
        sum += cashFoundIn(inner);
    return sum;
}

} // namespace

void Ledger::open(Call& call, const Method& method, Handler::Arguments arguments) {
    const Holdings now = Holdings::of(call);
    const Holdings change = now - _holdings.value_or(now);
    _holdings = now;
    const bool isPublic = method.access == Access::Public;
    // Set before the checks below, which may throw: the handler runs all the same, and close()
    // needs the entry. A public call has no player, so call.me() is not asked for.
    _entry = {&method, arguments, isPublic ? 0 : call.me().id, Terms::of(call, method.name, arguments)};
    if (change.isEmpty())
        return;
    insist(!isPublic, "between two calls there was a change: " + change.text());
    checkPassingOfTime(call, change);
}

// The residents' own stock comes and goes. Otherwise time only has them buy what players offer, and pays wages.
void Ledger::checkPassingOfTime(Call& call, const Holdings& change) {
    for (const auto& [account, amount] : change.amounts())
        if (account.holder != Holdings::RESIDENTS)
            insist(account.asset == Holdings::CASH ? amount > 0 : amount < 0, "time brought about " + change.text());
    // A sale to the residents cancels out over all holders, so only wages remain: +230 for the
    // player and -30 for the residents makes 200. The space at the end keeps wages of 50 from
    // matching a message about 500.
    if (const Int wages = change.total(Holdings::CASH))
        insist(call.db.exists("SELECT 1 FROM events WHERE player = ? AND time = ? AND instr(text, ?)", call.me().id,
                              call.now, "You were paid " + moneyText(wages) + ' '),
               "time made or lost cash that is no wage: " + change.text());

    const Holdings again = rehearse(call, [&] { call.runHooks(&Area::catchUp, call.me()); });
    insist(again.isEmpty(), "the same time was settled twice: " + again.text());
}

void Ledger::close(Call& call, bool succeeded) {
    const auto entry = std::exchange(_entry, {});
    const Holdings now = Holdings::of(call);
    const Holdings change = now - _holdings.value_or(now);
    if (!entry || !succeeded)
        insist(change.isEmpty(), "a refused call moved " + change.text());
    else
        checkLeeway(*entry, change);
    // The earlier count must stay until here, because allows() looks in it for who is new. The
    // rehearsal below measures against the new one.
    _holdings = now;

    if (entry && succeeded && entry->terms.isClaim) {
        const Holdings again = rehearse(call, [&] { entry->method->handler(call, entry->arguments); });
        insist(again.isEmpty(), std::string(entry->method->name) + " pays a second time: " + again.text());
    }
}

void Ledger::checkLeeway(const Entry& entry, const Holdings& change) {
    // If 50 is due from one player to another but 100 moves, -50 and +50 are left over.
    const Holdings extra = change - entry.terms.due;
    for (const auto& [account, amount] : extra.amounts())
        insist(allows(entry, account, extra), std::string(entry.method->name) + " moved " + change.text() +
                                                  ", where its terms are " + entry.terms.due.text());
    if (entry.terms.leeway != Terms::Leeway::Welcome)
        _toBeTold = extra;
}

bool Ledger::allows(const Entry& entry, Holdings::Account account, const Holdings& extra) const {
    const bool isGain = extra.amounts().at(account) > 0;
    const bool isCallers = account.holder == entry.caller;
    switch (entry.terms.leeway) {
        using enum Terms::Leeway;
    case None: break;
    // What some gain others must lose: +50 and -50 pass, while +50 and -40 leave 10 and fail.
    case Transfer: return extra.total(account.asset) == 0;
    case Find: return isCallers && isGain && !isMoney(account.asset);
    // The caller may gain anything but lose only money, never goods.
    case Venture: return isCallers && (isGain || isMoney(account.asset));
    case Welcome:
        return std::ranges::none_of(_holdings->amounts(),
                                    [&](auto& had) { return had.first.holder == account.holder; });
    }
    return false;
}

void Ledger::checkReply(const Value& envelope) {
    // Emptied at once, so that only this reply has to account for it.
    const Holdings moved = std::exchange(_toBeTold, {});
    for (const auto& [account, amount] : moved.amounts())
        insist(!isMoney(account.asset) || cashFoundIn(envelope["params"]) == amount ||
                   mentions(envelope["params"], std::abs(amount)),
               envelope["method"].toText() + " does not tell the player of " + moved.text());
}

Holdings Ledger::rehearse(Call& call, const std::function<void()>& work) const {
    const Dice dice = call.dice;
    call.db.run("SAVEPOINT rehearsal");
    Holdings change;
    try {
        work();
        // If the work is refused, this is not reached and the change stays empty, which counts as
        // moving nothing.
        change = Holdings::of(call) - *_holdings;
    } catch (const Refusal&) {
        // Which would have undone it.
    }
    // In SQLite, ROLLBACK TO undoes the work but leaves the savepoint open, so it is released too.
    call.db.script("ROLLBACK TO rehearsal; RELEASE rehearsal");
    // The player objects still hold the rehearsed amounts, and the next save could write them to
    // the tables.
    call.players.forget();
    call.dice = dice;
    return change;
}

} // namespace corvane::stress
