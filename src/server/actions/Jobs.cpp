// A career is a ladder of jobs, listed in assets/world/careers.json from the lowest up.

#include "server/actions/Methods.h"
#include "server/core/Call.h"
#include "server/core/Content.h"
#include "server/core/Stats.h"

namespace corvane::server {
namespace {

/// The city's clocks show UTC.
constexpr Time PAYDAY_HOUR = 17 * HOUR;

/// {career, job, paid}; undefined for the unemployed.
Value employmentOf(World& world, const Player& player) {
    return world.db.row("SELECT career, job, paid FROM employments WHERE player = ?", player.id);
}

// Throws for the unemployed, so callers can use the record without testing it again.
Value requireEmployment(Call& call) {
    Value employment = employmentOf(call, call.me());
    require(employment.isRecord(), "You don't have a job.");
    return employment;
}

Value requireCareer(Id id) {
    return requireById(content("careers"), id, "There is no such career.");
}

/// The job that many rungs above the one held; undefined beyond the top.
Value jobAbove(const Value& employment, std::size_t rungs) {
    // Rungs are counted by position in the list, not by job id, so the order in the content
    // decides who is promoted to what. With 0 rungs this finds the job held.
    const Value ladder = findById(content("careers"), employment["career"].toInt64())["jobs"];
    for (std::size_t rung = 0; rung < ladder.size(); ++rung)
        if (ladder.at(rung)["id"] == employment["job"])
            return ladder.at(rung + rungs);
    return {};
}

/// A stat must exceed its requirement, which is also when the client stops showing that in red.
void requireQualified(const Player& player, const Value& job) {
    for (const Stat& stat : STATS) {
        const std::string key(stat.key);
        const Int required = job[key + "_required"].toInt64();
        // A requirement of 0 is skipped, because a stat of 0 would fail the strict comparison.
        // With 100 required, 100 is refused and 100.5 passes.
        require(required == 0 || player.*stat.value > static_cast<double>(required),
                "To be made " + job["name"].toText() + " you need more than " + withCommas(required) + " " +
                    (key == "iq" ? "IQ" : key) + ".");
    }
}

std::string termsOf(const Value& job) {
    return job["name"].toText() + ", at " + moneyText(job["pay"].toInt64()) + " a day.";
}

Value getCareers(Call&) {
    const Value careers = copyOf(content("careers"));
    for (const Value& career : careers.items()) {
        // The pay shown for a career is that of its lowest job. It must be read before the jobs
        // are erased, and both changes are made to a copy of the shared content.
        career.set("pay", career["jobs"].at(0)["pay"]);
        career.erase("jobs");
    }
    return Value::record({{"careers", careers}});
}

Value getJobs(Call&, Id career) {
    return Value::record({{"jobs", requireCareer(career)["jobs"]}});
}

Value takeJob(Call& call, Id career) {
    // Everyone starts on the lowest rung, whatever their stats.
    const Value job = requireCareer(career)["jobs"].at(0);
    call.me().requireFree();
    require(!employmentOf(call, call.me()).isRecord(), "You already have a job. Quit it first.");
    requireQualified(call.me(), job);
    // Values follow the column order of the table: player, career, job, paid. Starting `paid` at
    // the present moment means no wages for paydays before the hiring.
    call.db.run("INSERT INTO employments VALUES (?, ?, ?, ?)", call.me().id, career, job["id"], call.now);
    return message("You are hired as " + termsOf(job));
}

Value promoteJob(Call& call) {
    // Fails at once for the unemployed; an undefined job here means the top rung, which is refused
    // below.
    const Value job = jobAbove(requireEmployment(call), 1);
    call.me().requireFree();
    require(job.isRecord(), "There is nobody left above you.");
    requireQualified(call.me(), job);
    // Leaves `paid` alone, so paydays not yet settled will be paid at the new job's rate.
    call.db.run("UPDATE employments SET job = ? WHERE player = ?", job["id"], call.me().id);
    return message("You are promoted to " + termsOf(job));
}

Value quitJob(Call& call) {
    requireEmployment(call);
    // The time of the last settlement goes with the row, and with it any wages not yet settled.
    call.db.run("DELETE FROM employments WHERE player = ?", call.me().id);
    return message("You quit, and take the stapler with you.");
}

// Numbers the paydays, so that the difference between two times is how many lie between them. From
// 16:00 to 17:00 on day 10 the number goes from 239 / 24 = 9 to 240 / 24 = 10, so one hour of work
// across payday earns a full day.
Int paydaysUpTo(Time time) {
    return (time - PAYDAY_HOUR) / DAY;
}

} // namespace

void payWages(World& world, Player& player) {
    const Value employment = employmentOf(world, player);
    // Without a job this count means nothing, and the test below discards it.
    const Int days = paydaysUpTo(world.now) - paydaysUpTo(employment["paid"].toInt64());
    if (!employment.isRecord() || days <= 0)
        return;
    const Value job = jobAbove(employment, 0);
    // A refusal here would turn down every call of a player whose purse is full.
    const Int wages = std::min(days * job["pay"].toInt64(), Purse::CAPACITY - player.cash.amount());
    player.cash.add(wages);
    // Moves on even when the purse could not hold everything, so the part that did not fit is not
    // owed later. The present time serves as well as the payday itself, since both give the same
    // payday number.
    world.db.run("UPDATE employments SET paid = ? WHERE player = ?", world.now, player.id);
    world.addEvent(player, "You were paid " + moneyText(wages) + " for your work as " + job["name"].toText() + ".");
}

void addEmployment(World& world, const Player& player, const Value& user) {
    const Value employment = employmentOf(world, player);
    user.set("career", employment["career"].toInt64());
    user.set("job", employment["job"].toInt64());
}

std::vector<Method> jobMethods() {
    return {
        {"Mobile.getCareers", Access::Public, getCareers}, {"Mobile.getJobs", Access::Public, getJobs},
        {"Mobile.takeJob", Access::Session, takeJob},      {"Mobile.promoteJob", Access::Session, promoteJob},
        {"Mobile.quitJob", Access::Session, quitJob},
    };
}

} // namespace corvane::server
